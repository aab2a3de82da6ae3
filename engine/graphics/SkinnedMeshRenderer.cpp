/*
 * Poses a mesh by its bones and works out a world box around the result. BoneMatrix supplies the
 * per-bone matrices for both the list and single vertices. worldBounds relies on valid() having
 * matched bones, bind poses and joint indices before it indexes by joint. The joint and reach
 * scans walk the whole mesh, so their results are cached against the mesh pointer.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/graphics/GraphicsWorld.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(SharedMesh mesh, SharedMaterial material) : material_(std::move(material)) {
  SetMesh(std::move(mesh));
}

void SkinnedMeshRenderer::SetMesh(SharedMesh mesh) {
  mesh_ = std::move(mesh);
  // The bind-space box is refreshed only here, so it always belongs to the mesh just set.
  bounds_ = mesh_ ? Mesh::BoundsOf(*mesh_) : Mesh::Bounds{};
}

Matrix4 SkinnedMeshRenderer::BoneMatrix(std::size_t i) const {
  if (i >= bones.size() || i >= bindPoses.size()) return Matrix4(1.0f);
  const Transform* bone = bones[i].get();
  if (!bone) return Matrix4(1.0f);
  // Right to left: the bind pose takes a vertex into the bone's space, then the bone's current
  // transform takes it to the world.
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
  // Weights are used as stored, so they must sum to 1 for a true blend.
  for (int k = 0; k < 4; ++k)
    if (w[k] > 0.0f) sum += w[k] * (BoneMatrix(joints[k]) * p);
  return Vector3(sum);
}

bool SkinnedMeshRenderer::valid() const {
  if (!mesh_ || !mesh_->skinned() || bones.size() != bindPoses.size() || bones.size() > kMaxBones) return false;
  if (jointsMesh_ != mesh_.get()) {
    jointsMesh_ = mesh_.get();
    highestJoint_ = -1;
    for (const auto& j : mesh_->joints)
      for (std::uint16_t b : j) highestJoint_ = std::max(highestJoint_, static_cast<int>(b));
  }
  // Joints are zero-based: a highest joint of 3 needs at least 4 bones.
  return highestJoint_ < static_cast<int>(bones.size());
}

Mesh::Bounds SkinnedMeshRenderer::worldBounds() const {
  // A bone that is gone leaves its vertices where they were modelled: the bind-space box.
  if (!valid()) return bounds_;
  const MeshData* m = mesh_.get();
  if (m != reachMesh_ || bindPoses.size() != reachPoses_) {
    reachMesh_ = m;
    reachPoses_ = bindPoses.size();
    // Reach is the distance from a bone's origin to its farthest weighted vertex. It ignores
    // rotation, so it holds for any pose without visiting the vertices again.
    reach_.assign(bindPoses.size(), 0.0f);
    for (std::size_t v = 0; v < m->positions.size(); ++v)
      for (int k = 0; k < 4; ++k) {
        const std::size_t bone = m->joints[v][static_cast<std::size_t>(k)];
        if (m->weights[v][k] <= 0.0f) continue;
        const Vector3 inBone = Vector3(bindPoses[bone] * Vector4(m->positions[v], 1.0f));
        reach_[bone] = std::max(reach_[bone], glm::length(inBone));
      }
  }
  Mesh::Bounds b;
  bool any = false;
  auto add = [&](const Vector3& lo, const Vector3& hi) {
    b.min = any ? glm::min(b.min, lo) : lo;
    b.max = any ? glm::max(b.max, hi) : hi;
    any = true;
  };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // Zero reach means no weighted vertex lies away from this bone's origin, so it adds nothing to
    // the box.
    if (reach_[i] <= 0.0f) continue;
    const Transform* bone = bones[i].get();
    if (!bone) {
      add(bounds_.min, bounds_.max);
      continue;
    }
    const Matrix4& w = bone->localToWorldMatrix();
    // The longest basis column is the largest axis scale: scale (1, 2, 1) with reach 0.5 gives a
    // half-size of 1.
    const float scale = std::max({glm::length(Vector3(w[0])), glm::length(Vector3(w[1])), glm::length(Vector3(w[2]))});
    const Vector3 at(w[3]), r(reach_[i] * scale);
    add(at - r, at + r);
  }
  return any ? b : bounds_;
}

void SkinnedMeshRenderer::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().skinnedRenderers_, this); }
void SkinnedMeshRenderer::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().skinnedRenderers_, this); }

}  // namespace engine
