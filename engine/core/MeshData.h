#pragma once
// Triangle geometry shared by the collision, navigation and drawing layers.
// A triangle (a, b, c) faces the side its normal cross(b - a, c - a) points to: outwards for a
// solid, upwards for a floor.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;  // empty or one per position
  std::vector<Vector2> uvs;      // empty or one per position
  // Empty or one per position: the direction of +u along the surface (xyz, unit length) and the
  // handedness of the uv frame in w (+1 or -1), so bitangent = cross(normal, tangent.xyz) * w.
  std::vector<Vector4> tangents;
  // Skinning, both empty or one per position: up to four bone indices (into the skinned renderer's
  // bone list) and their weights, which add up to 1. Unused slots have weight 0.
  std::vector<std::array<std::uint16_t, 4>> joints;
  std::vector<Vector4> weights;
  std::vector<std::uint32_t> indices;  // three per triangle

  std::size_t triangleCount() const { return indices.size() / 3; }
  bool skinned() const { return !joints.empty() && joints.size() == positions.size() && weights.size() == positions.size(); }
};

using SharedMesh = std::shared_ptr<const MeshData>;

}  // namespace engine
