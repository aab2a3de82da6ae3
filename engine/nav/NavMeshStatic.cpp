#include "engine/nav/NavMeshStatic.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

void NavMeshStatic::SetBox(const Vector3& center, const Vector3& size) {
  hasBox_ = true;
  boxCenter_ = center;
  boxSize_ = size;
}

void NavMeshStatic::SetMesh(SharedMesh mesh) { mesh_ = std::move(mesh); }

void NavMeshStatic::AppendGeometry(NavMeshBuildInput& input) const {
  const Matrix4& toWorld = transform().localToWorldMatrix();
  if (hasBox_) input.AddBox(toWorld, boxCenter_, boxSize_, area_);
  if (mesh_) input.AddMesh(*mesh_, toWorld, area_);
}

}  // namespace engine
