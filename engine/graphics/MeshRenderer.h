#pragma once
// Draws a mesh at its object's transform with one material (or one per sub-mesh: here every
// material in the list draws the whole mesh, the way overlays such as an outline pass are layered).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MeshData.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(SharedMesh mesh, SharedMaterial material);

  const SharedMesh& mesh() const { return mesh_; }
  void SetMesh(SharedMesh mesh);
  // Bounds of the mesh in its own space (empty box at the origin without a mesh).
  const Mesh::Bounds& localBounds() const { return bounds_; }
  // Centre of the bounds in world space, for sorting blended objects by distance.
  Vector3 worldCenter() const;
  // An axis-aligned box in world space around everything the renderer draws (for culling).
  Mesh::Bounds worldBounds() const;

  // The first material; null when there is none.
  const SharedMaterial& sharedMaterial() const;
  void SetSharedMaterial(SharedMaterial material);
  const std::vector<SharedMaterial>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<SharedMaterial> materials) { materials_ = std::move(materials); }

  bool castShadows = true;
  // One of a room's own surfaces facing into it (its walls' inner sides, its floor, its ceiling):
  // lit only by the lights of that room (the nearest VisibilityRoom above it), though its box
  // reaches into the rooms beside it by the wall's thickness.
  bool roomSurface = false;

  void OnEnable() override;
  void OnDisable() override;

 private:
  SharedMesh mesh_;
  Mesh::Bounds bounds_;
  std::vector<SharedMaterial> materials_;
};

}  // namespace engine
