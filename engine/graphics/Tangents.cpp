/*
 * Sums each triangle's u and v directions into its three vertices, then makes every sum a unit
 * tangent square to the normal, with a sign for mirrored uvs.
 */
#include "engine/graphics/Tangents.h"

namespace engine {

namespace {

// Any unit vector at right angles to n.
Vector3 Perpendicular(const Vector3& n) {
  // Crossing with an axis nearly parallel to n would give almost zero, so an n such as (1, 0, 0)
  // switches to up.
  const Vector3 axis = std::fabs(n.x) < 0.9f ? Vec3::right : Vec3::up;
  return Normalized(glm::cross(axis, n));
}

}  // namespace

std::vector<Vector4> ComputeTangents(const MeshData& m) {
  const std::size_t n = m.positions.size();
  if (n == 0 || m.uvs.size() != n || m.normals.size() != n) return {};
  std::vector<Vector3> tan(n, Vector3(0.0f)), bitan(n, Vector3(0.0f));
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const std::uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
    if (i0 >= n || i1 >= n || i2 >= n) continue;
    const Vector3 e1 = m.positions[i1] - m.positions[i0], e2 = m.positions[i2] - m.positions[i0];
    const Vector2 d1 = m.uvs[i1] - m.uvs[i0], d2 = m.uvs[i2] - m.uvs[i0];
    const float det = d1.x * d2.y - d2.x * d1.y;
    // Uvs that collapse to a line or point give no direction, and dividing by their determinant
    // would blow up.
    if (std::fabs(det) < 1.0e-12f) continue;
    const float r = 1.0f / det;
    // Weighted by the triangle's uv area through the unnormalised directions.
    const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
    const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
    for (std::uint32_t i : {i0, i1, i2}) {
      tan[i] += sdir;
      bitan[i] += tdir;
    }
  }
  std::vector<Vector4> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3 normal = Normalized(m.normals[i]);
    // Removes the part along the normal; opposing triangles can cancel to nearly nothing, hence
    // the fallback.
    Vector3 t = tan[i] - normal * glm::dot(normal, tan[i]);
    t = SqrLength(t) > 1.0e-12f ? Normalized(t) : Perpendicular(normal);
    const float w = glm::dot(glm::cross(normal, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
    out[i] = Vector4(t, w);
  }
  return out;
}

}  // namespace engine
