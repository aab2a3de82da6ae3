#pragma once
// Triangle geometry shared by the collision, navigation and drawing layers.
// A triangle (a, b, c) faces the side its normal cross(b - a, c - a) points to: outwards for a
// solid, upwards for a floor.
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
