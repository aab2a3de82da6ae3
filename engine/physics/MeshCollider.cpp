/*
 * Wraps a triangle mesh in a Bullet search tree that collider copies share. The tree is built once
 * per mesh assignment, and MakeShape puts a light scaled wrapper around it whenever the physics
 * world needs a shape.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/BulletMath.h"

namespace engine {

// Bullet reads the triangles in place, so the tree keeps the mesh alive.
struct MeshCollider::Tree {
  // Members are destroyed in reverse order: the shape goes before the triangle array it reads, and
  // that before the mesh data it points into.
  SharedMesh mesh;
  btTriangleIndexVertexArray triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::shared_ptr<MeshCollider::Tree> MeshCollider::BuildTree(const SharedMesh& mesh) {
  if (!mesh || mesh->triangleCount() == 0 || mesh->positions.empty()) return nullptr;
  // Bullet looks positions up by these indices, so one index out of range rejects the whole mesh
  // instead of reading past the array.
  for (std::uint32_t index : mesh->indices)
    if (index >= mesh->positions.size()) return nullptr;
  auto tree = std::make_shared<MeshCollider::Tree>();
  tree->mesh = mesh;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(mesh->triangleCount());
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
  // Bytes from one triangle to the next: three 32-bit indices, 12 bytes.
  part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  part.m_numVertices = static_cast<int>(mesh->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
  part.m_vertexStride = sizeof(Vector3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  tree->triangles.addIndexedMesh(part, PHY_INTEGER);
  tree->shape = std::make_unique<btBvhTriangleMeshShape>(&tree->triangles, true, true);
  return tree;
}

MeshCollider::MeshCollider(SharedMesh mesh) : mesh_(std::move(mesh)), tree_(BuildTree(mesh_)) {}
// Copies the pointer to the tree, not the tree.
MeshCollider::MeshCollider(const MeshCollider& other) = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(SharedMesh mesh) {
  mesh_ = std::move(mesh);
  tree_ = BuildTree(mesh_);
  ShapeChanged();
}

// Without a tree there is no shape, and PhysicsWorld then keeps the collider out of Bullet.
std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vector3& scale) const {
  if (!tree_) return nullptr;
  // The scaled wrapper lets every copy share one tree whatever its scale.
  return std::make_unique<btScaledBvhTriangleMeshShape>(tree_->shape.get(), bullet::ToBt(scale));
}

}  // namespace engine
