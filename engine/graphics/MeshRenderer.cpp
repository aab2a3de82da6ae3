/*
 * Holds a mesh with its local bounds and its materials, and puts itself on the current
 * GraphicsWorld's renderer list while enabled. World bounds are worked out from the transform at
 * each call.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"

namespace engine {

MeshRenderer::MeshRenderer(SharedMesh mesh, SharedMaterial material) {
  SetMesh(std::move(mesh));
  SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetMesh(SharedMesh mesh) {
  mesh_ = std::move(mesh);
  // Measured once here, so positions edited later need another SetMesh.
  bounds_ = mesh_ ? Mesh::BoundsOf(*mesh_) : Mesh::Bounds{};
}

Vector3 MeshRenderer::worldCenter() const { return worldBounds().center(); }

Mesh::Bounds MeshRenderer::worldBounds() const { return Mesh::TransformBounds(bounds_, transform().localToWorldMatrix()); }

const SharedMaterial& MeshRenderer::sharedMaterial() const {
  // The reference returned must outlive the call, hence a static null.
  static const SharedMaterial none;
  return materials_.empty() ? none : materials_.front();
}

// Replaces the first material and leaves any further layers alone.
void MeshRenderer::SetSharedMaterial(SharedMaterial material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
}

void MeshRenderer::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().renderers_, this); }
void MeshRenderer::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().renderers_, this); }

}  // namespace engine
