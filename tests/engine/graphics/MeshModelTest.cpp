#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/Tangents.h"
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
  const SharedMesh plane = Mesh::Plane({2.0f, 2.0f});
  const auto tangents = ComputeTangents(*plane);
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

  MeshData bare = *plane;
  bare.uvs.clear();
  EXPECT_TRUE(ComputeTangents(bare).empty()) << "nothing to derive them from";
}

TEST_F(MeshModelTest, SkinnedBoundsAndPaletteFollowTheBones) {
  GameObject* figure = GameObject::Create("Figure");
  GameObject* hip = GameObject::Create("Hip", &figure->transform());
  GameObject* knee = GameObject::Create("Knee", &hip->transform());
  knee->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  std::vector<Matrix4> bind = {glm::inverse(hip->transform().localToWorldMatrix()),
                               glm::inverse(knee->transform().localToWorldMatrix())};
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>(TwoBoneBar(), Material::Create("Skin"),
                                                        std::vector<Ref<Transform>>{&hip->transform(), &knee->transform()}, bind);
  ASSERT_TRUE(skin->CanSkin());
  std::vector<Matrix4> palette;
  skin->ComputePalette(palette);
  ASSERT_EQ(palette.size(), 2u);
  EXPECT_EQ(palette[1], Matrix4(1.0f)) << "in the bind pose nothing moves";

  Mesh::Bounds b = skin->worldBounds();
  EXPECT_LE(b.min.y, 0.0f);
  EXPECT_GE(b.max.y, 2.0f);
  // Bend the knee flat: the upper half lies along +x, and the bounds go with it.
  knee->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  b = skin->worldBounds();
  EXPECT_GE(b.max.x, 1.0f);
  // A top vertex, carried by its bone's palette matrix, lands inside the bounds.
  skin->ComputePalette(palette);
  const Vector3 top = Vector3(palette[1] * Vector4(0.1f, 2.0f, 0.1f, 1.0f));
  EXPECT_NEAR(top.x, 1.0f, 1e-4f);
  EXPECT_NEAR(top.y, 0.9f, 1e-4f);
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(top[k], b.min[k] - 1e-4f);
    EXPECT_LE(top[k], b.max[k] + 1e-4f);
  }
  // Moving the whole figure moves its bounds.
  figure->transform().SetPosition({10.0f, 0.0f, 0.0f});
  EXPECT_GT(skin->worldBounds().min.x, 8.5f);
}

TEST_F(MeshModelTest, SkinThatCannotBeBentIsDrawnStill) {
  GameObject* figure = GameObject::Create("Figure");
  GameObject* bone = GameObject::Create("Bone", &figure->transform());
  const Matrix4 id(1.0f);
  struct Case {
    const char* what;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> poses;
  };
  const std::vector<Case> cases = {
      {"no bones", {}, {}},
      {"fewer poses than bones", {&bone->transform(), &bone->transform()}, {id}},
      {"a joint index past the bones", {&bone->transform()}, {id}},
      {"more than 64 bones", std::vector<Ref<Transform>>(65, &bone->transform()), std::vector<Matrix4>(65, id)},
  };
  for (const Case& c : cases) {
    auto* skin = figure->AddComponent<SkinnedMeshRenderer>(TwoBoneBar(), Material::Create("Skin"), c.bones, c.poses);
    EXPECT_FALSE(skin->CanSkin()) << c.what;
    EXPECT_EQ(skin->worldBounds().max.y, skin->MeshRenderer::worldBounds().max.y) << c.what;
  }
  auto* unskinned = figure->AddComponent<SkinnedMeshRenderer>(Mesh::Box(), Material::Create("Skin"),
                                                              std::vector<Ref<Transform>>{&bone->transform()},
                                                              std::vector<Matrix4>{id});
  EXPECT_FALSE(unskinned->CanSkin()) << "a mesh without joints";
}

TEST_F(MeshModelTest, BoneReferencesEmptyWithTheirObjectAndFollowACopy) {
  GameObject* figure = GameObject::Create("Figure");
  GameObject* arm = GameObject::Create("Arm", &figure->transform());
  auto* skin = figure->AddComponent<SkinnedMeshRenderer>(TwoBoneBar(), Material::Create("Skin"),
                                                        std::vector<Ref<Transform>>{&figure->transform(), &arm->transform()},
                                                        std::vector<Matrix4>(2, Matrix4(1.0f)));
  GameObject* copy = Instantiate(*figure);
  const auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->bones[0].get(), &copy->transform()) << "the copy's bones are its own";
  EXPECT_EQ(copied->bones[1].get(), copy->transform().Find("Arm"));
  EXPECT_EQ(skin->bones[1].get(), &arm->transform());

  Destroy(arm);
  Frames(1);
  EXPECT_FALSE(skin->bones[1]) << "a destroyed bone reads as empty";
  EXPECT_TRUE(skin->bones[0]);
  std::vector<Matrix4> palette;
  skin->ComputePalette(palette);
  EXPECT_EQ(palette[1], figure->transform().localToWorldMatrix()) << "its vertices stay with the renderer";
}

}  // namespace
