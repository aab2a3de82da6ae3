#pragma once
// Marks an object's shape as static geometry for its scene's NavMeshSurface: floor to walk on
// (area Walkable) or an obstacle that only takes room away (area NotWalkable: walls, furniture).
// The shape is the object's own solid colliders (box and mesh colliders exactly, spheres and
// capsules by the box around them; triggers never count), or instead a box or mesh given here in
// the object's local space. Either is placed by the object's transform at bake time. Colliders
// of child objects count only when the child carries a NavMeshStatic of its own.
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

  // Local box, metres, used in place of the colliders.
  void SetBox(const Vector3& center, const Vector3& size);
  // Local mesh used in place of the colliders.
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
