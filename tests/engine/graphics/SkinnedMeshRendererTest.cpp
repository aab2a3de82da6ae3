#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SkinnedMeshRendererTest : public testing_support::EngineTest {};

// Two vertices on a two-bone arm: one held by the upper arm alone, one shared half and half
// between the upper arm and the forearm.
SharedMesh Arm() {
  auto mesh = std::make_shared<MeshData>();
  mesh->positions = {{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
  mesh->joints = {{0, 0, 0, 0}, {0, 1, 0, 0}};
  mesh->weights = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 0.0f}};
  mesh->indices = {0, 1, 1};
  return mesh;
}

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeight) {
  GameObject* shoulder = GameObject::Create("Shoulder");
  shoulder->transform().SetPosition({0.0f, 1.0f, 0.0f});
  GameObject* elbow = GameObject::Create("Elbow", &shoulder->transform());
  elbow->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
  auto* skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>(Arm(), Material::Create("Skin"));
  skin->bones = {&shoulder->transform(), &elbow->transform()};
  // Bound where the bones stand now: the bind pose is the current one.
  skin->bindPoses = {shoulder->transform().worldToLocalMatrix(), elbow->transform().worldToLocalMatrix()};
  ASSERT_TRUE(skin->valid());
  EXPECT_EQ(GraphicsWorld::Current().skinnedRenderers().size(), 1u);

  // At the bind pose every vertex stays where it was modelled.
  EXPECT_NEAR(glm::distance(skin->SkinnedPosition(1), Vector3(0.0f)), 0.0f, 1e-5f);

  // The whole arm moves: a vertex bound only to the shoulder moves with it.
  shoulder->transform().SetPosition({2.0f, 1.0f, 0.0f});
  EXPECT_NEAR(glm::distance(skin->SkinnedPosition(0), Vector3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);

  // Bending the elbow 90° moves the shared vertex halfway between where each bone alone takes it.
  elbow->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, 90.0f));
  const Vector3 byShoulder(2.0f, 0.0f, 0.0f);
  const Vector3 byElbow = elbow->transform().TransformPoint({0.0f, -0.5f, 0.0f});
  EXPECT_NEAR(glm::distance(skin->SkinnedPosition(1), (byShoulder + byElbow) * 0.5f), 0.0f, 1e-5f);
  EXPECT_GT(glm::distance(byElbow, byShoulder), 0.5f) << "the bend must move the forearm's share";
}

TEST_F(SkinnedMeshRendererTest, MismatchedBonesAreInvalidAndAMissingBoneStaysStill) {
  GameObject* bone = GameObject::Create("Bone");
  auto* skin = GameObject::Create("Skin")->AddComponent<SkinnedMeshRenderer>(Arm(), Material::Create("Skin"));
  skin->bones = {&bone->transform()};
  skin->bindPoses = {Matrix4(1.0f)};
  EXPECT_FALSE(skin->valid()) << "the mesh names bone 1, which is not there";

  GameObject* other = GameObject::Create("Other");
  skin->bones.push_back(&other->transform());
  skin->bindPoses.push_back(Matrix4(1.0f));
  EXPECT_TRUE(skin->valid());
  skin->bones.resize(SkinnedMeshRenderer::kMaxBones + 1);
  skin->bindPoses.resize(SkinnedMeshRenderer::kMaxBones + 1, Matrix4(1.0f));
  EXPECT_FALSE(skin->valid()) << "more bones than the drawing side holds";
  skin->bones.resize(2);
  skin->bindPoses.resize(2);

  Destroy(other);
  Frames(1);
  EXPECT_EQ(skin->BoneMatrix(1), Matrix4(1.0f)) << "a destroyed bone reads as the identity";
}

}  // namespace
