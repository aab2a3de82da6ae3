#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class MeshModelTest : public testing_support::EngineTest {};

// A bar one metre tall standing on the origin: its lower vertices follow bone 0, its upper ones
// bone 1 (at y = 1), each fully.
std::shared_ptr<MeshData> TwoBoneBar() {
  auto bar = std::make_shared<MeshData>(*Mesh::Box({0.2f, 2.0f, 0.2f}));
  for (auto& p : bar->positions) p.y += 1.0f;
  for (const auto& p : bar->positions) {
    const std::uint16_t bone = p.y > 1.0f ? 1 : 0;
    bar->joints.push_back({bone, 0, 0, 0});
    bar->weights.emplace_back(1.0f, 0.0f, 0.0f, 0.0f);
  }
  return bar;
}

TEST_F(MeshModelTest, TangentsFollowTheUvsAndStayAtRightAnglesToTheNormal) {
  // A floor facing +Y: its u runs along +x and its v along -z or +z; the tangent says which.
  auto plane = std::make_shared<MeshData>(*Mesh::Plane({2.0f, 2.0f}));
  Mesh::ComputeTangents(*plane);
  const auto& tangents = plane->tangents;
  ASSERT_EQ(tangents.size(), plane->positions.size());
  for (std::size_t i = 0; i < tangents.size(); ++i) {
    const Vector3 t(tangents[i]);
    EXPECT_NEAR(Length(t), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(t, plane->normals[i]), 0.0f, 1e-4f);
    EXPECT_TRUE(tangents[i].w == 1.0f || tangents[i].w == -1.0f);
  }
  // Moving along the tangent from vertex 0 to the vertex with the larger u increases u.
  std::size_t a = 0, b = 0;
  for (std::size_t i = 0; i < plane->uvs.size(); ++i)
    if (plane->uvs[i].x > plane->uvs[b].x && std::fabs(plane->uvs[i].y - plane->uvs[a].y) < 1e-5f) b = i;
  ASSERT_NE(a, b);
  EXPECT_GT(glm::dot(Vector3(tangents[a]), plane->positions[b] - plane->positions[a]), 0.0f);
  // The bitangent points the way v grows.
  const Vector3 bitangent = glm::cross(plane->normals[0], Vector3(tangents[0])) * tangents[0].w;
  std::size_t c = 0;
  for (std::size_t i = 0; i < plane->uvs.size(); ++i)
    if (plane->uvs[i].y > plane->uvs[c].y && std::fabs(plane->uvs[i].x - plane->uvs[0].x) < 1e-5f) c = i;
  ASSERT_NE(c, 0u);
  EXPECT_GT(glm::dot(bitangent, plane->positions[c] - plane->positions[0]), 0.0f);

  MeshData bare = *Mesh::Plane({2.0f, 2.0f});
  bare.uvs.clear();
  Mesh::ComputeTangents(bare);
  EXPECT_TRUE(bare.tangents.empty()) << "nothing to derive them from";
}

TEST_F(MeshModelTest, SkinnedBoundsFollowTheBones) {
  GameObject* figure = GameObject::Create("Figure");
  GameObject* hip = GameObject::Create("Hip", &figure->transform());
  GameObject* knee = GameObject::Create("Knee", &hip->transform());
  knee->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>(TwoBoneBar(), Material::Create("Skin"));
  skin->bones = {&hip->transform(), &knee->transform()};
  skin->bindPoses = {hip->transform().worldToLocalMatrix(), knee->transform().worldToLocalMatrix()};
  ASSERT_TRUE(skin->valid());

  auto holdsEveryVertex = [&](const char* pose) -> Mesh::Bounds {
    const Mesh::Bounds b = skin->worldBounds();
    for (std::size_t i = 0; i < skin->mesh()->positions.size(); ++i) {
      const Vector3 p = skin->SkinnedPosition(i);
      for (int k = 0; k < 3; ++k) {
        EXPECT_GE(p[k], b.min[k] - 1e-4f) << pose << ", vertex " << i;
        EXPECT_LE(p[k], b.max[k] + 1e-4f) << pose << ", vertex " << i;
      }
    }
    return b;
  };
  const Mesh::Bounds standing = holdsEveryVertex("standing");
  EXPECT_LT(standing.max.x, 1.1f);
  // Bend the knee flat: the upper half lies along +x, and the bounds go with it.
  knee->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  EXPECT_GE(holdsEveryVertex("bent").max.x, 1.0f);
  // Moving the whole figure moves its bounds.
  hip->transform().SetPosition({10.0f, 0.0f, 0.0f});
  EXPECT_GT(holdsEveryVertex("moved").min.x, 8.5f);
}

}  // namespace
