// The automation driver on the playable arena with the game's state in the dump: what the dump
// tells of the Butcher, the doors and the player, walking that he does not hear and sprinting
// that he does, and looking at what lies beyond the head's reach.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/GameStateProviders.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "app/automation/StateProviders.h"
#include "app/automation/ViewTurner.h"
#include "content/PlayableArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using Json = nlohmann::ordered_json;

class ArenaAutomationTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
    content::RegisterPlayableArena();
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    Frames(1);
  }
  void TearDown() override {
    automation::StateProviders::Reset();
    GameSceneTest::TearDown();
  }
  // The script's exit status; its message, when it failed, in `message`.
  int Play(std::string_view script) {
    std::ostringstream out, err;
    automation::ScriptOptions options;
    options.out = &out;
    options.err = &err;
    const int status = automation::RunScriptText(script, options);
    message = err.str();
    return status;
  }
  std::string message;
};

TEST_F(ArenaAutomationTest, TheDumpFollowsTheButcherTheDoorAndThePlayerThroughAKill) {
  ASSERT_EQ(Play("frames 2\n"
                 "expect enemy.routePoint != null\n"
                 "expect enemy.reactionPause == false\n"
                 "expect enemy.sawHiding == false\n"
                 "expect enemy.sawHidingFrom == 0\n"
                 "expect doors.ArenaDoor.open == false\n"
                 "expect doors.ArenaDoor.locked == false\n"
                 "expect doors.ArenaDoor.jammed == false\n"
                 "expect player.fear == inRelax\n"
                 "expect player.deathCause == null\n"
                 // In his view in the second room: the pause before he acts, then the kill.
                 "teleport Patrol3\n"
                 "wait until enemy.reactionPause == true timeout 2\n"
                 "wait until enemy.reactionPause == false timeout 3\n"
                 "wait until player.dead == true timeout 10\n"
                 "expect player.deathCause == Butcher\n"),
            0)
      << message;
  // He strikes facing the player.
  const Json dump = automation::BuildStateDump();
  const auto vec = [](const Json& v) { return engine::Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>()); };
  engine::Vector3 toPlayer = vec(dump["player"]["position"]) - vec(dump["enemy"]["position"]);
  toPlayer.y = 0.0f;
  EXPECT_LT(engine::Angle(vec(dump["enemy"]["forward"]), toPlayer), 30.0f);
  EXPECT_NEAR(engine::Length(vec(dump["enemy"]["forward"])), 1.0f, 1e-3f);
}

TEST_F(ArenaAutomationTest, HeHearsASprintButNotAWalk) {
  EXPECT_EQ(Play("teleport PlayerSpawn\nframes 2\n"
                 "walkto Patrol1 walk\n"
                 "expect enemy.searching == false\n"
                 "walkto Patrol2\n"  // walking is the default
                 "expect enemy.searching == false\n"
                 "walkto Patrol1 0.5 sprint\n"
                 "expect enemy.searching == true\n"),
            0)
      << message;
}

TEST_F(ArenaAutomationTest, LookingAtSomethingBelowTheHeadsReachFacesItWithTheHeadAtItsLimit) {
  // The bed lies about 50 degrees below the eye from where one leaves it; the head stops at 35.
  ASSERT_EQ(Play("teleport BedHideOut\nframes 2\nlookat Bed\n"), 0) << message;
  const auto player = automation::CurrentPlayerState();
  ASSERT_TRUE(player);
  const engine::Vector3 bed = engine::GameObject::Find("Bed")->transform().position();
  engine::Vector3 toBed = bed - player->position;
  toBed.y = 0.0f;
  engine::Vector3 facing = player->forward;
  facing.y = 0.0f;
  EXPECT_LT(engine::Angle(facing, toBed), 1.5f) << "the body faces the bed";
  EXPECT_NEAR(automation::AnglesOf(player->forward).pitch, -35.0f, 0.1f) << "the head looks down as far as it goes";
}

}  // namespace
