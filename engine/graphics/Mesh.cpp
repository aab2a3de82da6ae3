/*
 * Builds triangle meshes in code and measures or completes existing ones. The primitives append
 * their vertices first and then their triangles, because AddTriangle reads stored positions and
 * normals to settle the winding. Round shapes are lists of latitude rings handed to Revolve, while
 * furniture and frames are lists of boxes that Combine moves into place and merges. The bounds
 * functions and ComputeTangents take a finished mesh from any source.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::Mesh {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The returned index is the new vertex's place in all three arrays, which stay the same length
// because they grow together here.
std::uint32_t AddVertex(MeshData& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds a triangle facing the way its vertex normals point, whatever order the generator visited
// its corners in; slivers (the poles of a sphere) are dropped.
void AddTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The cross product's length is twice the triangle's area and its direction is the side that the
  // order a, b, c faces.
  const Vector3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // The limit is on the squared length, so triangles with a cross product shorter than 1e-7 go.
  // Testing for exactly zero would miss the poles, where sin(pi) in floats is a tiny non-zero
  // number.
  if (glm::dot(face, face) < 1.0e-14f) return;
  const Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
  // Swapping two corners reverses the cross product, so the stored order agrees with the summed
  // normals.
  if (glm::dot(face, n) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// One flat rectangle: centre, half-axes u and v with cross(u, v) along the outward normal.
void AddQuad(MeshData& m, const Vector3& c, const Vector3& u, const Vector3& v) {
  const Vector3 n = Normalized(glm::cross(u, v));
  // The uv runs 0 to 1 along u and along v, so a caller that passes Y as v gets an upright
  // texture.
  const auto p0 = AddVertex(m, c - u - v, n, {0.0f, 0.0f});
  const auto p1 = AddVertex(m, c + u - v, n, {1.0f, 0.0f});
  const auto p2 = AddVertex(m, c + u + v, n, {1.0f, 1.0f});
  const auto p3 = AddVertex(m, c - u + v, n, {0.0f, 1.0f});
  AddTriangle(m, p0, p1, p2);
  AddTriangle(m, p0, p2, p3);
}

// Joins ring `a` to ring `b` (each `count` + 1 vertices, the last repeating the first's position
// with uv 1) into a band of quads.
void Band(MeshData& m, std::uint32_t a, std::uint32_t b, int count) {
  // Reading i + 1 needs no wrap-around, since each ring carries one vertex more than `count`.
  for (int i = 0; i < count; ++i) {
    const auto a0 = a + i, a1 = a + i + 1, b0 = b + i, b1 = b + i + 1;
    AddTriangle(m, a0, b0, b1);
    AddTriangle(m, a0, b1, a1);
  }
}

// Rings of a surface of revolution about Y: one ring per (latitude angle, y offset).
SharedMesh Revolve(float radius, const std::vector<std::pair<float, float>>& rings, int segments, float totalHeight) {
  auto m = std::make_shared<MeshData>();
  // Fewer than three steps round the axis would enclose no volume.
  segments = std::max(segments, 3);
  std::uint32_t previous = 0;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const auto [phi, yOffset] = rings[r];
    const std::uint32_t first = static_cast<std::uint32_t>(m->positions.size());
    // The last step repeats the first position with u = 1. Joining back to vertex 0 instead would
    // run u backwards, from 23/24 to 0 with 24 segments, and squeeze the whole texture into one
    // strip.
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      // phi is measured from +Y: 0 is the top pole, pi/2 the equator and pi the bottom pole.
      const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      // The offset moves the ring without touching its normal, which is how a sphere's halves can
      // be pulled apart into a capsule.
      const Vector3 p = n * radius + Vector3{0.0f, yOffset, 0.0f};
      // Height becomes v: with a total of 1, y = 0.5 gives 1 and y = -0.5 gives 0. A total of zero
      // would divide by zero, so v is 0 then.
      const float v = totalHeight > 0.0f ? p.y / totalHeight + 0.5f : 0.0f;
      AddVertex(*m, p, n, {static_cast<float>(s) / static_cast<float>(segments), v});
    }
    if (r > 0) Band(*m, previous, first, segments);
    previous = first;
  }
  return m;
}

// Returns a moved copy, so a mesh shared by several parts stays as it was. No scale component may
// be zero, because the matrix is inverted for the normals.
MeshData Transformed(const MeshData& src, const Part& part) {
  MeshData out = src;
  const Matrix4 model = glm::translate(Matrix4(1.0f), part.position) * glm::mat4_cast(part.rotation) *
                        glm::scale(Matrix4(1.0f), part.scale);
  // Normals need the inverse transpose to stay square to a surface stretched unevenly: with scale
  // (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0), not (2, 1, 0).
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  for (auto& p : out.positions) p = Vector3(model * Vector4(p, 1.0f));
  for (auto& n : out.normals) n = Normalized(normalMatrix * n);
  // An odd number of negative axes mirrors the part and reverses its winding. Two negative axes
  // amount to a half turn, and their product is positive, so nothing is swapped.
  if (part.scale.x * part.scale.y * part.scale.z < 0.0f)
    for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
  return out;
}

}  // namespace

SharedMesh Box(const Vector3& size) {
  auto m = std::make_shared<MeshData>();
  const Vector3 h = size * 0.5f;
  const Vector3 X{h.x, 0, 0}, Y{0, h.y, 0}, Z{0, 0, h.z};
  // In each call the half-axes cross to the direction of the face's centre, as X × Y gives Z.
  // Faces share no vertices, 24 in all, which keeps the edges sharp.
  AddQuad(*m, X, -Z, Y);
  AddQuad(*m, -X, Z, Y);
  AddQuad(*m, Z, X, Y);
  AddQuad(*m, -Z, -X, Y);
  AddQuad(*m, Y, X, -Z);
  AddQuad(*m, -Y, X, Z);
  return m;
}

SharedMesh Plane(const Vector2& size, int segments) {
  auto m = std::make_shared<MeshData>();
  segments = std::max(segments, 1);
  const float step = 1.0f / static_cast<float>(segments);
  // Vertices go row by row along z, so the one at (x, z) has index z * row + x, which the second
  // pair of loops relies on.
  for (int z = 0; z <= segments; ++z)
    for (int x = 0; x <= segments; ++x) {
      const float u = static_cast<float>(x) * step, v = static_cast<float>(z) * step;
      AddVertex(*m, {(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, Vec3::up, {u, v});
    }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int z = 0; z < segments; ++z)
    for (int x = 0; x < segments; ++x) {
      // With 2 segments a row has 3 vertices, and the quad at x = 1, z = 1 starts at 4 and uses
      // corners 4, 5, 8 and 7.
      const std::uint32_t i = static_cast<std::uint32_t>(z) * row + static_cast<std::uint32_t>(x);
      AddTriangle(*m, i, i + 1, i + row + 1);
      AddTriangle(*m, i, i + row + 1, i + row);
    }
  return m;
}

SharedMesh Cylinder(float radius, float height, int segments) {
  const float half = height * 0.5f;
  // The side: two rings at the equator angle, moved up and down.
  auto side = Revolve(radius, {{kPi * 0.5f, half}, {kPi * 0.5f, -half}}, segments, height);
  // The caps are added to a copy of the side with vertices of their own, since the rim needs a
  // horizontal normal for the side and a vertical one for the cap.
  auto m = std::make_shared<MeshData>(*side);
  // Revolve limited its own copy of the count; the caps must use the same limit to meet the side.
  segments = std::max(segments, 3);
  for (const float sign : {1.0f, -1.0f}) {
    const Vector3 n{0.0f, sign, 0.0f};
    const auto centre = AddVertex(*m, {0.0f, sign * half, 0.0f}, n, {0.5f, 0.5f});
    const auto first = static_cast<std::uint32_t>(m->positions.size());
    for (int s = 0; s < segments; ++s) {
      const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const float c = std::cos(theta), sn = std::sin(theta);
      // The uvs lay the cap out as a disc of radius 0.5 about the texture's centre. They come back
      // to their start by themselves, so the rim needs no repeated vertex and the modulo below
      // closes it.
      AddVertex(*m, {radius * c, sign * half, radius * sn}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s)
      AddTriangle(*m, centre, first + static_cast<std::uint32_t>(s),
                  first + static_cast<std::uint32_t>((s + 1) % segments));
  }
  return m;
}

SharedMesh Sphere(float radius, int rings, int segments) {
  rings = std::max(rings, 2);
  std::vector<std::pair<float, float>> lat;
  // Includes both poles: 12 rings give 13 latitudes, 15 degrees apart.
  for (int r = 0; r <= rings; ++r) lat.emplace_back(kPi * static_cast<float>(r) / static_cast<float>(rings), 0.0f);
  return Revolve(radius, lat, segments, 2.0f * radius);
}

SharedMesh Capsule(float radius, float height, int segments) {
  // Half the length of the straight part: height 2 and radius 0.5 leave 0.5. A height below the
  // diameter gives 0, and the shape becomes a sphere.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  const int cap = std::max(segments / 4, 2);
  std::vector<std::pair<float, float>> lat;
  // Both loops include the equator, once at +half and once at -half, and the band between those
  // two rings is the straight side. When half is 0 they coincide and AddTriangle drops that band.
  for (int r = 0; r <= cap; ++r) lat.emplace_back(0.5f * kPi * static_cast<float>(r) / static_cast<float>(cap), half);
  for (int r = 0; r <= cap; ++r)
    lat.emplace_back(0.5f * kPi + 0.5f * kPi * static_cast<float>(r) / static_cast<float>(cap), -half);
  return Revolve(radius, lat, segments, std::max(height, 2.0f * radius));
}

// Merges positions, normals, uvs and indices. Tangents and skin data are not carried over, so a
// merged mesh that needs tangents gets them from ComputeTangents afterwards. Parts without a mesh
// are skipped.
SharedMesh Combine(const std::vector<Part>& parts) {
  auto m = std::make_shared<MeshData>();
  for (const auto& part : parts) {
    if (!part.mesh) continue;
    const MeshData t = Transformed(*part.mesh, part);
    // Taken before the part's vertices go in, this is what its indices must be shifted by: after
    // one box the next part starts at 24.
    const auto base = static_cast<std::uint32_t>(m->positions.size());
    m->positions.insert(m->positions.end(), t.positions.begin(), t.positions.end());
    // A part without normals or uvs still lines up with the merged vertex arrays.
    if (t.normals.size() == t.positions.size())
      m->normals.insert(m->normals.end(), t.normals.begin(), t.normals.end());
    else
      m->normals.resize(m->positions.size(), Vec3::up);
    if (t.uvs.size() == t.positions.size())
      m->uvs.insert(m->uvs.end(), t.uvs.begin(), t.uvs.end());
    else
      m->uvs.resize(m->positions.size(), Vector2{0.0f});
    for (const auto i : t.indices) m->indices.push_back(base + i);
  }
  return m;
}

SharedMesh Table(const Vector3& size) {
  const float top = 0.05f, leg = 0.06f;
  // The legs end where the top begins: at the default height of 0.75 they reach 0.70. The height
  // must be more than the top's 0.05.
  const float legHeight = size.y - top;
  const auto legMesh = Box({leg, legHeight, leg});
  std::vector<Part> parts{{Box({size.x, top, size.z}), {0.0f, size.y - top * 0.5f, 0.0f}}};
  // Leg centres sit one leg width in from the edges, so their outer faces are 0.03 inside the
  // top's.
  for (const float sx : {-1.0f, 1.0f})
    for (const float sz : {-1.0f, 1.0f})
      parts.push_back({legMesh, {sx * (size.x * 0.5f - leg), legHeight * 0.5f, sz * (size.z * 0.5f - leg)}});
  return Combine(parts);
}

SharedMesh Bed(const Vector3& size) {
  // At the default size the frame fills y 0 to 0.25 and the mattress 0.25 to 0.5. The headboard is
  // twice size.y tall and centred at size.y, so it also starts at the floor and rises to 1.0.
  const float frame = size.y * 0.5f;
  return Combine({
      {Box({size.x, frame, size.z}), {0.0f, frame * 0.5f, 0.0f}},
      {Box({size.x * 0.94f, size.y - frame, size.z * 0.9f}), {0.0f, frame + (size.y - frame) * 0.5f, 0.02f * size.z}},
      {Box({size.x, size.y * 2.0f, 0.06f}), {0.0f, size.y, -size.z * 0.5f + 0.03f}},
      {Box({size.x * 0.5f, 0.12f, 0.35f}), {0.0f, size.y + 0.06f, -size.z * 0.5f + 0.3f}},
  });
}

SharedMesh Locker(const Vector3& size) {
  // Front to back within size.z: handles, door panels, then the carcass.
  const float handle = 0.03f, door = 0.02f;
  // The default depth of 0.5 leaves 0.45 for the body, from z -0.25 to 0.20; the doors follow to
  // 0.22 and the handles to 0.25. The depth must exceed 0.05.
  const float body = size.z - door - handle;
  const float front = size.z * 0.5f;
  // The doors are centred a quarter of the width to either side, so being 0.015 narrower than half
  // leaves a 0.015 gap between them and 0.0075 at each outer edge.
  const float w = size.x * 0.5f - 0.015f;
  const float doorZ = front - handle - door * 0.5f;
  return Combine({
      {Box({size.x, size.y, body}), {0.0f, size.y * 0.5f, -size.z * 0.5f + body * 0.5f}},
      {Box({w, size.y - 0.06f, door}), {-size.x * 0.25f, size.y * 0.5f, doorZ}},
      {Box({w, size.y - 0.06f, door}), {size.x * 0.25f, size.y * 0.5f, doorZ}},
      {Box({0.02f, 0.12f, handle}), {-0.03f, size.y * 0.55f, front - handle * 0.5f}},
      {Box({0.02f, 0.12f, handle}), {0.03f, size.y * 0.55f, front - handle * 0.5f}},
  });
}

SharedMesh WindowFrame(const Vector3& size) {
  // Small windows get thinner bars, at most a fifth of the shorter side.
  const float bar = std::min(0.08f, 0.2f * std::min(size.x, size.y));
  const float glazing = 0.5f * bar, sill = 0.05f, sillOut = std::min(0.08f, 0.5f * size.z);
  const float depth = size.z - sillOut;                     // of the bars, behind the sill's nose
  // At the default depth of 0.3 the sill stands out 0.08, so the bars fill z -0.15 to 0.07 and are
  // centred on -0.04.
  const float back = -0.5f * size.z, barZ = back + 0.5f * depth;
  const float w = size.x, h = size.y, bottom = -0.5f * h;
  const float innerH = h - sill - bar, innerW = w - 2.0f * bar;
  // The crossbar lies 62% of the way up the opening: at the default size -0.70 + 0.62 * 1.37,
  // about 0.15.
  const float transomY = bottom + sill + 0.62f * (h - sill - bar);
  return Combine({
      {Box({w, sill, size.z}), {0.0f, bottom + 0.5f * sill, 0.0f}},
      {Box({w, bar, depth}), {0.0f, 0.5f * h - 0.5f * bar, barZ}},
      {Box({bar, innerH, depth}), {-0.5f * w + 0.5f * bar, bottom + sill + 0.5f * innerH, barZ}},
      {Box({bar, innerH, depth}), {0.5f * w - 0.5f * bar, bottom + sill + 0.5f * innerH, barZ}},
      {Box({glazing, innerH, 0.5f * depth}), {0.0f, bottom + sill + 0.5f * innerH, barZ}},
      {Box({innerW, glazing, 0.5f * depth}), {0.0f, transomY, barZ}},
  });
}

Bounds BoundsOf(const MeshData& mesh) {
  if (mesh.positions.empty()) return {};
  // Starts from a real vertex, since a box started at zero would always take in the origin.
  Bounds b{mesh.positions.front(), mesh.positions.front()};
  for (const auto& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// Bounds the transformed box rather than the mesh, so the result can be larger than needed: a unit
// cube turned 45 degrees about Y gets x and z half sizes of about 0.71. The matrix must be affine.
Bounds TransformBounds(const Bounds& local, const Matrix4& matrix) {
  const Vector3 centre = Vector3(matrix * Vector4(local.center(), 1.0f));
  const Vector3 e = local.extents();
  // Each world axis gathers the absolute contributions of the three local half sizes.
  const Vector3 extents = glm::abs(Vector3(matrix[0])) * e.x + glm::abs(Vector3(matrix[1])) * e.y + glm::abs(Vector3(matrix[2])) * e.z;
  return {centre - extents, centre + extents};
}

void ComputeTangents(MeshData& mesh) {
  const std::size_t n = mesh.positions.size();
  if (mesh.normals.size() != n || mesh.uvs.size() != n) return;
  // Sums per vertex of the directions in which u and v grow over its triangles.
  std::vector<Vector3> tan(n, Vector3(0.0f)), bitan(n, Vector3(0.0f));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
    const Vector3 e1 = mesh.positions[b] - mesh.positions[a], e2 = mesh.positions[c] - mesh.positions[a];
    const Vector2 d1 = mesh.uvs[b] - mesh.uvs[a], d2 = mesh.uvs[c] - mesh.uvs[a];
    const float det = d1.x * d2.y - d2.x * d1.y;
    // The triangle's uvs cover no area, so they give no direction, and dividing by det would blow
    // up.
    if (std::abs(det) < 1e-12f) continue;
    const float r = 1.0f / det;
    // Solves e1 = s * d1.x + u * d1.y and the same for e2, so s is the movement per unit of u and
    // the vector u that per unit of v. Edges (2, 0, 0) and (0, 3, 0) with uv steps (1, 0) and (0,
    // 1) give back exactly those edges.
    const Vector3 s = (e1 * d2.y - e2 * d1.y) * r;
    const Vector3 u = (e2 * d1.x - e1 * d2.x) * r;
    for (std::uint32_t v : {a, b, c}) {
      tan[v] += s;
      bitan[v] += u;
    }
  }
  mesh.tangents.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vector3& nn = mesh.normals[i];
    // Takes out the part along the normal, which must have unit length for this.
    Vector3 t = tan[i] - nn * glm::dot(nn, tan[i]);
    // The helper axis switches from Y to X when the normal is nearly vertical, because a cross
    // product with a parallel axis would be zero and could not be normalised.
    if (glm::dot(t, t) < 1e-12f) {
      // No uv gradient here: any direction along the surface will do.
      t = glm::cross(nn, std::abs(nn.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f));
    }
    t = glm::normalize(t);
    // Records which way the bitangent runs relative to cross(normal, tangent); mirrored uvs give
    // -1.
    const float w = glm::dot(glm::cross(nn, t), bitan[i]) < 0.0f ? -1.0f : 1.0f;
    mesh.tangents[i] = Vector4(t, w);
  }
}

}  // namespace engine::Mesh
