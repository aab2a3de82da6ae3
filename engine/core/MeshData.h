#pragma once
// Triangle geometry shared by the collision, navigation and drawing layers.
// Counter-clockwise triangles seen from outside (from above for a floor) face outwards.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // empty or one per position
  std::vector<Vector2> uvs;      // empty or one per position
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
};

using SharedMesh = std::shared_ptr<const MeshData>;

}  // namespace engine
