#pragma once
// Meshes uploaded to the GPU once each, while their data lives. Needs a current context.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/MeshData.h"

namespace engine {

struct GpuMesh {
  std::weak_ptr<const MeshData> owner;
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  bool skinned = false;  // carries joints and weights
};

class GpuMeshCache {
 public:
  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The uploaded mesh; null for an empty one. Tangents are derived where the mesh has none.
  const GpuMesh* Get(const SharedMesh& mesh);
  // Lets go of the meshes whose data is gone.
  void Sweep();

 private:
  std::unordered_map<const MeshData*, GpuMesh> meshes_;
};

}  // namespace engine
