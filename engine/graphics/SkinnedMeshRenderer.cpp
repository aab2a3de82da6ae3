#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(SharedMesh mesh, SharedMaterial material, std::vector<Ref<Transform>> b,
                                         std::vector<Matrix4> poses)
    : MeshRenderer(std::move(mesh), std::move(material)), bones(std::move(b)), bindPoses(std::move(poses)) {}

bool SkinnedMeshRenderer::CanSkin() const {
  const SharedMesh& m = mesh();
  if (!m || !m->skinned() || bones.empty() || bones.size() > kMaxBones || bindPoses.size() != bones.size()) return false;
  if (jointsMesh_ != m.get()) {
    jointsMesh_ = m.get();
    highestJoint_ = -1;
    for (const auto& j : m->joints)
      for (std::uint16_t index : j) highestJoint_ = std::max(highestJoint_, static_cast<int>(index));
  }
  return highestJoint_ < static_cast<int>(bones.size());
}

void SkinnedMeshRenderer::ComputePalette(std::vector<Matrix4>& palette) const {
  palette.resize(bones.size());
  const Matrix4& own = transform().localToWorldMatrix();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Transform* bone = bones[i].get();
    palette[i] = bone && i < bindPoses.size() ? bone->localToWorldMatrix() * bindPoses[i] : own;
  }
}

void SkinnedMeshRenderer::UpdateReach() const {
  const MeshData* m = mesh().get();
  if (m == reachMesh_ && bindPoses.size() == reachPoses_) return;
  reachMesh_ = m;
  reachPoses_ = bindPoses.size();
  reach_.assign(bones.size(), 0.0f);
  if (!m || !m->skinned()) return;
  for (std::size_t v = 0; v < m->positions.size(); ++v)
    for (int k = 0; k < 4; ++k) {
      const std::size_t bone = m->joints[v][static_cast<std::size_t>(k)];
      if (m->weights[v][k] <= 0.0f || bone >= reach_.size() || bone >= bindPoses.size()) continue;
      const Vector3 inBone = Vector3(bindPoses[bone] * Vector4(m->positions[v], 1.0f));
      reach_[bone] = std::max(reach_[bone], Length(inBone));
    }
}

Mesh::Bounds SkinnedMeshRenderer::worldBounds() const {
  if (!CanSkin()) return MeshRenderer::worldBounds();
  UpdateReach();
  Mesh::Bounds b;
  bool any = false;
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Transform* bone = bones[i].get();
    if (!bone) {
      // Its vertices stay with the renderer, in the pose they were modelled in.
      const Mesh::Bounds still = MeshRenderer::worldBounds();
      b.min = any ? glm::min(b.min, still.min) : still.min;
      b.max = any ? glm::max(b.max, still.max) : still.max;
      any = true;
      continue;
    }
    if (i >= reach_.size() || reach_[i] <= 0.0f) continue;
    const Matrix4& m = bone->localToWorldMatrix();
    const float scale = std::max({Length(Vector3(m[0])), Length(Vector3(m[1])), Length(Vector3(m[2]))});
    const Vector3 at = Vector3(m[3]), r(reach_[i] * scale);
    b.min = any ? glm::min(b.min, at - r) : at - r;
    b.max = any ? glm::max(b.max, at + r) : at + r;
    any = true;
  }
  return any ? b : MeshRenderer::worldBounds();
}

}  // namespace engine
