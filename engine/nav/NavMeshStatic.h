#pragma once
// Marks an object's shape as static geometry for its scene's NavMeshSurface: floor to walk on
// (area Walkable) or an obstacle that only takes room away (area NotWalkable: walls, furniture).
// The shape is a box or a mesh in the object's local space, placed by its transform at bake time.
#include "engine/core/Component.h"
#include "engine/core/MeshData.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

struct NavMeshBuildInput;

class NavMeshStatic : public Component {
 public:
  NavMeshStatic() = default;
  NavMeshStatic(const NavMeshStatic& other) = default;

  int area() const { return area_; }
  void SetArea(int area) { area_ = area; }
  bool walkable() const { return area_ != NavArea::NotWalkable; }

  // Local box, metres.
  void SetBox(const Vector3& center, const Vector3& size);
  void SetMesh(SharedMesh mesh);
  bool hasShape() const { return hasBox_ || mesh_ != nullptr; }

  // Adds the shape in world space.
  void AppendGeometry(NavMeshBuildInput& input) const;

 private:
  int area_ = NavArea::Walkable;
  bool hasBox_ = false;
  Vector3 boxCenter_{0.0f};
  Vector3 boxSize_{1.0f};
  SharedMesh mesh_;
};

}  // namespace engine
