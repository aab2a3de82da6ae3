#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/graphics/GraphicsWorld.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(SharedMesh mesh, SharedMaterial material) : material_(std::move(material)) {
  SetMesh(std::move(mesh));
}

void SkinnedMeshRenderer::SetMesh(SharedMesh mesh) {
  mesh_ = std::move(mesh);
  bounds_ = mesh_ ? Mesh::BoundsOf(*mesh_) : Mesh::Bounds{};
}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t i) const {
  if (i >= bones.size() || i >= bindPoses.size()) return Matrix4(1.0f);
  const Transform* bone = bones[i].get();
  if (!bone) return Matrix4(1.0f);
  return bone->localToWorldMatrix() * bindPoses[i];
}

void SkinnedMeshRenderer::BoneMatrices(std::vector<Matrix4>& out) const {
  out.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) out[i] = BoneMatrix(i);
}

Vector3 SkinnedMeshRenderer::SkinnedPosition(std::size_t index) const {
  if (!mesh_ || index >= mesh_->positions.size()) return Vector3(0.0f);
  const Vector4 p(mesh_->positions[index], 1.0f);
  if (!mesh_->skinned()) return Vector3(p);
  Vector4 sum(0.0f);
  const auto& joints = mesh_->joints[index];
  const Vector4& w = mesh_->weights[index];
  for (int k = 0; k < 4; ++k)
    if (w[k] > 0.0f) sum += w[k] * (BoneMatrix(joints[k]) * p);
  return Vector3(sum);
}

bool SkinnedMeshRenderer::valid() const {
  if (!mesh_ || !mesh_->skinned() || bones.size() != bindPoses.size() || bones.size() > kMaxBones) return false;
  for (const auto& j : mesh_->joints)
    for (std::uint16_t b : j)
      if (b >= bones.size()) return false;
  return true;
}

void SkinnedMeshRenderer::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().skinnedRenderers_, this); }
void SkinnedMeshRenderer::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().skinnedRenderers_, this); }

}  // namespace engine
