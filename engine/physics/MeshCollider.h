#pragma once
// Static level geometry from a triangle mesh, scaled by the object's transform. Both faces of a
// triangle block rays and the character. A mesh used as a trigger reports what touches its
// triangles, not what lies wholly inside it. Copies of a mesh collider share one search tree.
#include <memory>

#include "engine/core/MeshData.h"
#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  explicit MeshCollider(SharedMesh mesh = nullptr);
  MeshCollider(const MeshCollider& other);
  ~MeshCollider() override;

  const SharedMesh& sharedMesh() const { return mesh_; }
  // A null or empty mesh leaves the collider without a shape (it blocks nothing).
  void SetSharedMesh(SharedMesh mesh);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  struct Tree;
  static std::shared_ptr<Tree> BuildTree(const SharedMesh& mesh);
  SharedMesh mesh_;
  std::shared_ptr<Tree> tree_;
};

}  // namespace engine
