// The Butcher's figure as the game drives it: every name the enemy logic sets on his animator
// exists, every clip moves joints that exist, and the walk and run clips carry the footsteps.
#include "tests/scenarios/EnemyScene.h"

#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/graphics/MeshRenderer.h"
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

TEST(ButcherFigureTest, ClipsMoveJointsThatExistAndTheStepsAreHeard) {
  engine::Engine engine(engine::EngineOptions{.seed = 1});
  GameObject* butcher = content::BuildButcher({});
  engine::Transform* model = butcher->transform().Find("Model");
  ASSERT_NE(model, nullptr);
  EXPECT_NE(model->Find("Body/ShoulderR/ElbowR/Hand/Cleaver"), nullptr);
  EXPECT_EQ(butcher->tag(), "Enemy");
  for (const auto& state : content::ButcherAnimatorController()->states()) {
    ASSERT_NE(state.clip, nullptr) << state.name;
    for (const auto& track : state.clip->tracks())
      EXPECT_NE(model->Find(track.path), nullptr) << state.name << " moves " << track.path;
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

}  // namespace
}  // namespace enemy_test
