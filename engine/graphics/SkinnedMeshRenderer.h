#pragma once
// Draws a mesh bent by bones: each vertex follows up to four bone transforms by its weights
// (MeshData::joints / weights), so a figure's clips move its body.
//
// The mesh's positions are in its bind space (the pose it was modelled in). bindPoses[i] takes a
// point from bind space into bone i's local space at that pose (the inverse of the bone's
// bind-time world matrix), so a skinned vertex lands in world space:
//   world = Σ weight_k · bones[j_k].localToWorld · bindPoses[j_k] · position
// The renderer's own transform does not move the vertices; it only owns the component.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class SkinnedMeshRenderer : public Component {
 public:
  // The most bones one renderer may have (the drawing side keeps them in one uniform array).
  static constexpr std::size_t kMaxBones = 64;

  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(SharedMesh mesh, SharedMaterial material);

  const SharedMesh& mesh() const { return mesh_; }
  void SetMesh(SharedMesh mesh);
  // Bounds of the mesh in bind space.
  const Mesh::Bounds& localBounds() const { return bounds_; }

  const SharedMaterial& sharedMaterial() const { return material_; }
  void SetSharedMaterial(SharedMaterial material) { material_ = std::move(material); }

  // One transform and one inverse bind matrix per bone, in the order the mesh's joint indices
  // count them. At most kMaxBones.
  std::vector<Ref<Transform>> bones;
  std::vector<Matrix4> bindPoses;

  bool castShadows = true;

  // bones[i].localToWorld · bindPoses[i]; the identity for a bone that is gone or missing.
  Matrix4 BoneMatrix(std::size_t i) const;
  // All of them, in bone order (what the drawing side uploads each frame).
  void BoneMatrices(std::vector<Matrix4>& out) const;
  // Where vertex `index` of the mesh is now, in world space (the same sum the drawing side does).
  Vector3 SkinnedPosition(std::size_t index) const;
  // Bones, bind poses and the mesh's joint indices agree and stay within kMaxBones.
  bool valid() const;
  // An axis-aligned box in world space around the bent mesh (for culling): each bone carries a
  // sphere holding every vertex it moves.
  Mesh::Bounds worldBounds() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  SharedMesh mesh_;
  Mesh::Bounds bounds_;
  SharedMaterial material_;
  // Per bone, how far its vertices lie from it in the bind pose; worked out again when the mesh
  // or the number of bind poses changes.
  mutable std::vector<float> reach_;
  // The highest joint index of the mesh, found once per mesh (valid() is asked every frame).
  mutable const MeshData* jointsMesh_ = nullptr;
  mutable int highestJoint_ = -1;
  mutable const MeshData* reachMesh_ = nullptr;
  mutable std::size_t reachPoses_ = 0;
};

}  // namespace engine
