#pragma once
// Draws a mesh that bends with a skeleton. Every vertex follows up to four bones (the mesh's joints
// and weights); bones[i] is any transform in the scene, usually a joint of the figure's rig, and
// bindPoses[i] is the inverse of that bone's world matrix in the pose the mesh was modelled in, so
// bone world matrix × bind pose carries a vertex from the mesh's space to where the bone has taken
// it. The bones place the mesh: the renderer's own transform only stands in for a missing bone.
//
// It is a MeshRenderer, so material animations, outlines and everything that looks for a
// renderer treat a skinned body like any other.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static constexpr std::size_t kMaxBones = 64;

  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(SharedMesh mesh, SharedMaterial material, std::vector<Ref<Transform>> bones = {},
                      std::vector<Matrix4> bindPoses = {});

  std::vector<Ref<Transform>> bones;
  std::vector<Matrix4> bindPoses;

  // True when the mesh is skinned, there are as many bind poses as bones, no more than kMaxBones,
  // and every joint index names a bone. Anything else is drawn as a still mesh at the renderer.
  bool CanSkin() const;
  // Bone world matrix × bind pose for each bone (the renderer's own matrix for a destroyed bone).
  void ComputePalette(std::vector<Matrix4>& palette) const;
  // Around the bent mesh: each bone carries a sphere holding every vertex it moves.
  Mesh::Bounds worldBounds() const override;

 private:
  // Per bone, how far its vertices lie from it in the bind pose (recomputed when the mesh or the
  // bind poses change).
  mutable std::vector<float> reach_;
  mutable const MeshData* jointsMesh_ = nullptr;
  mutable int highestJoint_ = -1;
  mutable const MeshData* reachMesh_ = nullptr;
  mutable std::size_t reachPoses_ = 0;
  void UpdateReach() const;
};

}  // namespace engine
