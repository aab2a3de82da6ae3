/*
 * Checks the geometry of generated meshes on the CPU, with no engine fixture. One parameterised
 * test puts each primitive through the same rules on array sizes, index range, unit normals,
 * texture coordinates, bounds and winding, and separate tests cover Plane and Combine. A
 * triangle's front is the side its cross product (b - a) x (c - a) points to, and the tests hold
 * each mesh to that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/graphics/Mesh.h"

using namespace engine;

namespace {

struct Primitive {
  std::string name;
  // A function and not a finished mesh, so the mesh is built inside the test that checks it.
  std::function<SharedMesh()> make;
  Vector3 size;  // expected bounding-box size
  bool convex;   // every face looks away from the centre
};

class PrimitiveTest : public testing::TestWithParam<Primitive> {};

TEST_P(PrimitiveTest, IsWellFormedAndFacesOutwards) {
  const Primitive& p = GetParam();
  const SharedMesh mesh = p.make();
  ASSERT_TRUE(mesh);
  const MeshData& m = *mesh;
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.indices.size() % 3, 0u);
  ASSERT_EQ(m.normals.size(), m.positions.size());
  ASSERT_EQ(m.uvs.size(), m.positions.size());
  // Asserted and not merely expected, because the triangle loop below uses these indices to look
  // up positions and normals.
  for (auto i : m.indices) ASSERT_LT(i, m.positions.size());
  for (const auto& n : m.normals) EXPECT_NEAR(Length(n), 1.0f, 1e-4f);
  for (const auto& uv : m.uvs) {
    EXPECT_GE(uv.x, -1e-5f);
    EXPECT_LE(uv.x, 1.0f + 1e-5f);
    EXPECT_GE(uv.y, -1e-5f);
    EXPECT_LE(uv.y, 1.0f + 1e-5f);
  }
  const Mesh::Bounds b = Mesh::BoundsOf(m);
  const Vector3 size = b.max - b.min;
  EXPECT_NEAR(size.x, p.size.x, 1e-4f);
  EXPECT_NEAR(size.y, p.size.y, 1e-4f);
  EXPECT_NEAR(size.z, p.size.z, 1e-4f);

  const Vector3 centre = b.center();
  // Bad triangles are counted and reported once, so a mesh wound the wrong way does not flood the
  // log with a failure for each triangle.
  int wrong = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vector3 a = m.positions[m.indices[t]], bb = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    // The length of this vector is twice the triangle's area, so zero means a triangle with no
    // surface and no direction to test.
    const Vector3 face = glm::cross(bb - a, c - a);
    ASSERT_GT(Length(face), 0.0f) << "degenerate triangle " << t / 3;
    // The winding agrees with the stored normals...
    const Vector3 n = m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
    // The summed corner normals stand for the side the surface should face. On curved shapes they
    // differ from the flat face normal, so only the sign of the product is checked.
    if (glm::dot(face, n) <= 0.0f) ++wrong;
    // ...and, for a convex solid, points away from the middle.
    if (p.convex && glm::dot(face, (a + bb + c) / 3.0f - centre) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// Expected sizes follow from the arguments: a cylinder of radius 0.5 is 1 across, and the
// capsule's height of 1.8 includes its round ends. Shapes with legs or openings pass false for
// convex, since some of their faces rightly look towards the middle. The last function supplies
// the test names, which must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    testing::Values(Primitive{"Box", [] { return Mesh::Box({2.0f, 1.0f, 3.0f}); }, {2.0f, 1.0f, 3.0f}, true},
                    Primitive{"Cylinder", [] { return Mesh::Cylinder(0.5f, 2.0f, 12); }, {1.0f, 2.0f, 1.0f}, true},
                    Primitive{"Sphere", [] { return Mesh::Sphere(1.0f, 8, 16); }, {2.0f, 2.0f, 2.0f}, true},
                    Primitive{"Capsule", [] { return Mesh::Capsule(0.3f, 1.8f, 16); }, {0.6f, 1.8f, 0.6f}, true},
                    Primitive{"Table", [] { return Mesh::Table({1.2f, 0.75f, 0.7f}); }, {1.2f, 0.75f, 0.7f}, false},
                    Primitive{"Locker", [] { return Mesh::Locker({0.6f, 1.9f, 0.5f}); }, {0.6f, 1.9f, 0.5f}, false},
                    Primitive{"WindowFrame", [] { return Mesh::WindowFrame({1.3f, 1.5f, 0.32f}); }, {1.3f, 1.5f, 0.32f}, false},
                    Primitive{"SmallWindowFrame", [] { return Mesh::WindowFrame({0.4f, 0.3f, 0.1f}); }, {0.4f, 0.3f, 0.1f}, false}),
    [](const testing::TestParamInfo<Primitive>& p) { return p.param.name; });

TEST(MeshTest, PlaneFacesUpAndSplitsIntoSegments) {
  const SharedMesh plane = Mesh::Plane({4.0f, 2.0f}, 3);
  // Three segments each way make 3 x 3 cells of two triangles, hence 18.
  EXPECT_EQ(plane->triangleCount(), 18u);
  for (std::size_t t = 0; t < plane->indices.size(); t += 3) {
    const Vector3 a = plane->positions[plane->indices[t]];
    const Vector3 face = glm::cross(plane->positions[plane->indices[t + 1]] - a, plane->positions[plane->indices[t + 2]] - a);
    EXPECT_GT(face.y, 0.0f);
  }
  const auto b = Mesh::BoundsOf(*plane);
  EXPECT_FLOAT_EQ(b.max.x - b.min.x, 4.0f);
  EXPECT_FLOAT_EQ(b.max.z - b.min.z, 2.0f);
}

TEST(MeshTest, CombinePlacesPartsAndKeepsMirroredPartsFacingOut) {
  // The second part is turned and scaled by -1 along x. A mirror reverses the winding of every
  // triangle, so Combine has to turn the index order back for that part or it would show its
  // inside.
  const SharedMesh box = Mesh::Box();
  const SharedMesh both = Mesh::Combine({{box, {2.0f, 0.0f, 0.0f}},
                                         {box, {-2.0f, 0.0f, 0.0f}, Quat::Euler(0, 90, 0), {-1.0f, 1.0f, 1.0f}}});
  ASSERT_EQ(both->positions.size(), 2 * box->positions.size());
  ASSERT_EQ(both->indices.size(), 2 * box->indices.size());
  const auto b = Mesh::BoundsOf(*both);
  // The default box is 1 wide, so centres at -2 and 2 put the outer faces at -2.5 and 2.5.
  EXPECT_NEAR(b.min.x, -2.5f, 1e-5f);
  EXPECT_NEAR(b.max.x, 2.5f, 1e-5f);
  // Every triangle of each part still faces away from that part's own centre.
  for (std::size_t t = 0; t < both->indices.size(); t += 3) {
    const Vector3 a = both->positions[both->indices[t]], bb = both->positions[both->indices[t + 1]],
                  c = both->positions[both->indices[t + 2]];
    const Vector3 mid = (a + bb + c) / 3.0f;
    // The parts lie wholly on opposite sides of x = 0, so the sign of the triangle's middle tells
    // which part it belongs to.
    const Vector3 partCentre{mid.x > 0.0f ? 2.0f : -2.0f, 0.0f, 0.0f};
    EXPECT_GT(glm::dot(glm::cross(bb - a, c - a), mid - partCentre), 0.0f) << "triangle " << t / 3;
    // Normals are checked apart from the winding, because a mirrored part could have its index
    // order right and its normals still pointing inwards.
    const Vector3 n = both->normals[both->indices[t]];
    EXPECT_GT(glm::dot(n, mid - partCentre), 0.0f) << "normal of triangle " << t / 3;
  }
}

}  // namespace
