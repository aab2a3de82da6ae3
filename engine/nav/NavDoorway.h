#pragma once
// The floor of a doorway, switched off for navigation while the door must not be passed.
// The volume is a box in the object's local space; the surface bakes the floor inside it as
// polygons of their own (area Door) and hands them to the doorway, and SetPassable flips their
// flags so that every path query and agent treats them as a wall or as floor again. Game logic
// decides: passable while the door is open, or when the one walking may open it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshData;
struct NavAreaVolume;

class NavDoorway : public Component {
 public:
  NavDoorway() = default;
  NavDoorway(const NavDoorway& other);

  // Local box, metres. It should reach across the wall's thickness plus the agent's radius on
  // each side so that a closed doorway cuts the rooms apart.
  void SetVolume(const Vector3& center, const Vector3& size);
  const Vector3& volumeCenter() const { return center_; }
  const Vector3& volumeSize() const { return size_; }

  bool passable() const { return passable_; }
  void SetPassable(bool passable);
  // Polygons of the current mesh that this doorway switches.
  std::size_t polygonCount() const { return polygons_.size(); }

  void OnEnable() override;
  void OnDisable() override;

  // Used by NavMeshSurface when baking.
  NavAreaVolume Volume(int id) const;
  void Bind(const std::shared_ptr<NavMeshData>& mesh, std::vector<NavPolyRef> polygons);

 private:
  void Apply();

  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
  bool passable_ = true;
  std::weak_ptr<NavMeshData> mesh_;
  std::vector<NavPolyRef> polygons_;
};

}  // namespace engine
