// The Butcher's figure as the game drives it: every name the enemy logic sets on his animator
// exists, every clip moves joints that exist, and the walk and run clips carry the footsteps.
#include "tests/scenarios/EnemyScene.h"

#include <map>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/world/ItemDataController.h"
#include "tests/support/GameSceneFixture.h"

namespace enemy_test {
namespace {

TEST(ButcherFigureTest, TheAnimatorKnowsEveryNameTheEnemyUses) {
  const auto controller = content::ButcherAnimatorController();
  for (const char* bools : {"Patroling", "Run", "LeaveTrap"}) {
    const int p = controller->FindParameter(bools);
    ASSERT_GE(p, 0) << bools;
    EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(p)].type, engine::AnimatorParameterType::Bool);
  }
  for (const char* trigger : {"GetOutOfLocker", "GetOutOfBad", "HitTrap", "Angry", "AttackBackhand", "AttackDownward"}) {
    const int p = controller->FindParameter(trigger);
    ASSERT_GE(p, 0) << trigger;
    EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(p)].type, engine::AnimatorParameterType::Trigger);
    EXPECT_GE(controller->FindState(trigger), 0) << "a state plays " << trigger;
  }
}

std::filesystem::path Assets() {
  const char* source = std::getenv("FIVELOCKS_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "assets";
}

TEST(ButcherFigureTest, ClipsMoveJointsThatExistAndTheStepsAreHeard) {
  // Built of primitives, and as the skinned body of the committed model: the same joints.
  for (const bool skinned : {false, true}) {
    SCOPED_TRACE(skinned ? "skinned body" : "primitive body");
    engine::Engine engine(engine::EngineOptions{.seed = 1});
    content::ButcherOptions options;
    if (skinned) options.bodyAssets = Assets();
    GameObject* butcher = content::BuildButcher(options);
    engine::Transform* model = butcher->transform().Find("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Find("BodyMesh") != nullptr, skinned);
    EXPECT_NE(model->Find("Body/ShoulderR/ElbowR/Hand/Cleaver"), nullptr);
    EXPECT_EQ(butcher->tag(), "Enemy");
    for (const auto& state : content::ButcherAnimatorController()->states()) {
      ASSERT_NE(state.clip, nullptr) << state.name;
      for (const auto& track : state.clip->tracks())
        EXPECT_NE(model->Find(track.path), nullptr) << state.name << " moves " << track.path;
    }
  }
  const std::map<std::string, std::vector<std::string>> steps = {{"Patrol", {"LeftFoodWalk", "RightFoodWalk"}},
                                                                 {"Run", {"LeftFoodRun", "RightFoodRun"}}};
  for (const auto& [state, names] : steps) {
    std::vector<std::string> found;
    for (const auto& event : content::ButcherClip(state)->events()) found.push_back(event.functionName);
    EXPECT_EQ(found, names) << state;
  }
  for (const char* attack : {"AttackBackhand", "AttackDownward"})
    EXPECT_GT(content::ButcherClip(attack)->length(), game::EnemyAnimations::kAttackLanding) << attack;
}

class ButcherSkinTest : public testing_support::GameSceneTest {};

// The skin chosen in the shop is what he wears: its pieces hang from his body and his clothes take
// its colours; without a choice he is the plain butcher.
TEST_F(ButcherSkinTest, HeWearsTheSkinInUse) {
  auto colourOf = [](GameObject* butcher, const char* part) {
    return butcher->transform().Find("Model/Body/" + std::string(part))->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial()->color();
  };
  GameObject* plain = content::BuildButcher({});
  EXPECT_NE(plain->transform().Find("Model/Body/SkinMain"), nullptr);
  EXPECT_EQ(plain->transform().Find("Model/Body/SkinEvilClown"), nullptr);
  const engine::Vector4 plainShirt = colourOf(plain, "Torso");

  auto clown = std::make_shared<game::ItemInfo>(game::ItemInfo{game::ItemId::EvilClown, false});
  game::ItemDataController::UseItem(clown);
  GameObject* dressed = content::BuildButcher({});
  engine::Transform* skin = dressed->transform().Find("Model/Body/SkinEvilClown");
  ASSERT_NE(skin, nullptr);
  EXPECT_TRUE(skin->gameObject().activeInHierarchy());
  EXPECT_NE(skin->Find("ClownNose"), nullptr);
  EXPECT_NE(colourOf(dressed, "Torso"), plainShirt) << "his shirt takes the skin's colour";
  EXPECT_EQ(colourOf(plain, "Torso"), plainShirt) << "another Butcher keeps his own";
}

// The skins' pieces sit on the modelled head as they do on the figure's: the clown's nose on his
// nose, a hat on the top of his head (his cap gone under it), the pumpkin round his eyes.
TEST_F(ButcherSkinTest, TheSkinsPiecesSitOnTheModelledHead) {
  std::shared_ptr<game::ItemInfo> worn;
  auto build = [&](game::ItemId id) {
    // As the shop does: the skin worn before is taken off.
    if (worn) game::ItemDataController::UnUseItem(worn);
    worn = std::make_shared<game::ItemInfo>(game::ItemInfo{id, false});
    game::ItemDataController::UseItem(worn);
    content::ButcherOptions options;
    options.bodyAssets = Assets();
    options.position = {2.0f, 0.0f, 1.0f};
    options.yawDegrees = 30.0f;
    return content::BuildButcher(options);
  };
  auto at = [](GameObject* butcher, const std::string& path) {
    engine::Transform* t = butcher->transform().Find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->position() : engine::Vector3(0.0f);
  };
  auto part = [](GameObject* butcher, const char* name) {
    return butcher->transform().Find(std::string("Model/BodyMesh/") + name)->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  };
  // His head as modelled, at rest: the face and hair in the world.
  auto headPoints = [&](GameObject* butcher) {
    std::vector<engine::Vector3> points;
    const engine::Matrix4 placed = butcher->transform().Find("Model")->localToWorldMatrix();
    for (const char* name : {"Face", "Hair"})
      for (const engine::Vector3& p : part(butcher, name)->mesh()->positions) points.push_back(engine::Vector3(placed * engine::Vector4(p, 1.0f)));
    return points;
  };

  GameObject* plain = build(game::ItemId::Main);
  EXPECT_TRUE(part(plain, "Cap")->enabled()) << "the plain butcher keeps his cap";

  GameObject* clown = build(game::ItemId::EvilClown);
  {
    const engine::Vector3 eyes = (at(clown, "Model/Body/EyeL") + at(clown, "Model/Body/EyeR")) * 0.5f;
    const engine::Vector3 nose = at(clown, "Model/Body/SkinEvilClown/ClownNose");
    // The tip of his nose: the point of the face that stands out most ahead of his eyes, below them.
    const engine::Vector3 across = at(clown, "Model/Body/EyeR") - at(clown, "Model/Body/EyeL");
    const engine::Vector3 facing = glm::normalize(engine::Vector3(-across.z, 0.0f, across.x));
    engine::Vector3 tip = eyes;
    for (const engine::Vector3& p : headPoints(clown))
      if (p.y < eyes.y && glm::dot(p - eyes, facing) > glm::dot(tip - eyes, facing)) tip = p;
    EXPECT_LT(glm::distance(nose, tip), 0.03f) << "the red nose is on his nose";
  }

  GameObject* scrooge = build(game::ItemId::Scrooge);
  {
    engine::Vector3 top(0.0f, -1e9f, 0.0f);
    for (const engine::Vector3& p : headPoints(scrooge))
      if (p.y > top.y) top = p;
    const engine::Vector3 brim = at(scrooge, "Model/Body/SkinScrooge/TopHatBrim");
    EXPECT_NEAR(brim.y, top.y, 0.03f) << "the hat sits on the top of his head";
    EXPECT_LT(glm::distance(engine::Vector2(brim.x, brim.z), engine::Vector2(top.x, top.z)), 0.07f) << "over it, not beside it";
    EXPECT_FALSE(part(scrooge, "Cap")->enabled()) << "his cap is gone under the hat";
    EXPECT_TRUE(part(scrooge, "Face")->enabled());
  }

  GameObject* pumpkin = build(game::ItemId::JackOLantern);
  {
    engine::Transform* head = pumpkin->transform().Find("Model/Body/SkinJackOLantern/PumpkinHead");
    ASSERT_NE(head, nullptr);
    for (const char* eye : {"Model/Body/EyeL", "Model/Body/EyeR"})
      EXPECT_LT(glm::length(head->InverseTransformPoint(at(pumpkin, eye))), 0.25f) << eye << " inside the pumpkin";
    EXPECT_FALSE(part(pumpkin, "Face")->enabled()) << "the pumpkin is his head";
  }
}

// The most a vertex is off from where its bones should carry it, over a whole part.
float WorstOffset(const engine::SkinnedMeshRenderer& skin, const std::function<engine::Vector3(std::size_t)>& expected) {
  float worst = 0.0f;
  for (std::size_t i = 0; i < skin.mesh()->positions.size(); ++i)
    worst = std::max(worst, glm::distance(skin.SkinnedPosition(i), expected(i)));
  return worst;
}

TEST(ButcherFigureTest, TheSkinnedBodyFollowsHisBones) {
  engine::Engine engine(engine::EngineOptions{.seed = 1});
  content::ButcherOptions options;
  options.bodyAssets = Assets();
  options.position = {3.0f, 0.5f, -2.0f};
  options.yawDegrees = 40.0f;
  GameObject* butcher = content::BuildButcher(options);
  engine::Transform* model = butcher->transform().Find("Model");
  engine::Transform* body = model->Find("BodyMesh");
  ASSERT_NE(body, nullptr) << "models/butcher.glb is read";

  // Every body part its own swappable material, each bent by the figure's joints.
  std::vector<std::string> parts;
  for (engine::Transform* child : body->children()) {
    parts.push_back(child->gameObject().name());
    auto* skin = child->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr) << parts.back();
    EXPECT_TRUE(skin->valid()) << parts.back();
    EXPECT_EQ(skin->sharedMaterial()->name(), parts.back());
    // At rest the skeleton stands as the file bound it: the body is where it was modelled.
    const engine::Matrix4 placed = model->localToWorldMatrix();
    EXPECT_LT(WorstOffset(*skin, [&](std::size_t i) { return engine::Vector3(placed * engine::Vector4(skin->mesh()->positions[i], 1.0f)); }), 1e-3f)
        << parts.back();
  }
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(parts, (std::vector<std::string>{"Apron", "Boots", "Cap", "Face", "Hair", "Hands", "Shirt", "Trousers"}));

  // He raises the cleaver arm: the right hand's skin goes with the hand, rigidly.
  auto* hands = body->Find("Hands")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  engine::Transform* hand = model->Find("Body/ShoulderR/ElbowR/Hand");
  engine::Transform* shoulder = model->Find("Body/ShoulderR");
  std::vector<std::size_t> heldByHand;
  const auto handIndex = static_cast<std::uint16_t>(
      std::find_if(hands->bones.begin(), hands->bones.end(), [&](const auto& b) { return b.get() == hand; }) - hands->bones.begin());
  for (std::size_t i = 0; i < hands->mesh()->positions.size(); ++i)
    if (hands->mesh()->joints[i][0] == handIndex && hands->mesh()->weights[i][0] > 0.999f) heldByHand.push_back(i);
  ASSERT_FALSE(heldByHand.empty()) << "some of the right hand follows the hand alone";
  std::vector<engine::Vector3> inHand;
  for (std::size_t i : heldByHand) inHand.push_back(hand->InverseTransformPoint(hands->SkinnedPosition(i)));
  const engine::Vector3 before = hands->SkinnedPosition(heldByHand.front());

  shoulder->SetLocalRotation(engine::Quat::Euler(-150.0f, 0.0f, 0.0f));
  for (std::size_t k = 0; k < heldByHand.size(); ++k)
    EXPECT_LT(glm::distance(hand->InverseTransformPoint(hands->SkinnedPosition(heldByHand[k])), inHand[k]), 1e-4f);
  EXPECT_GT(glm::distance(hands->SkinnedPosition(heldByHand.front()), before), 0.8f) << "the hand went up with the arm";
  // The legs stay where they were.
  auto* boots = body->Find("Boots")->gameObject().GetComponent<engine::SkinnedMeshRenderer>();
  const engine::Matrix4 placed = model->localToWorldMatrix();
  EXPECT_LT(WorstOffset(*boots, [&](std::size_t i) { return engine::Vector3(placed * engine::Vector4(boots->mesh()->positions[i], 1.0f)); }), 1e-3f);
}

}  // namespace
}  // namespace enemy_test
