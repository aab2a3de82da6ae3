// The example scripts for the playable arena, played through the automation driver with the
// game's state in the dump, as a player attaching them to a report would play them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameStateProviders.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"
#include "content/PlayableArena.h"
#include "engine/core/SceneManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

// Plays each listed script file through the automation driver in a newly loaded playable arena and
// passes when the run ends with status zero. The fixture clears and registers the state providers
// before the test body loads the scene, because the scripts' expectations read the game's state
// through them, and clears them again before the base teardown. A failing run reports the driver's
// error text.
struct ScriptCase {
  const char* name;
  const char* file;
};

class ArenaScriptsTest : public testing_support::GameSceneTest, public testing::WithParamInterface<ScriptCase> {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
  }
  void TearDown() override {
    automation::StateProviders::Reset();
    GameSceneTest::TearDown();
  }
};

TEST_P(ArenaScriptsTest, PlaysToTheEndWithEveryExpectationMet) {
  content::RegisterPlayableArena();
  engine::SceneManager::LoadScene(content::kPlayableArenaScene);
  Frames(1);
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ostringstream out, err;
  automation::ScriptOptions options;
  options.out = &out;
  options.err = &err;
  // The variable names the root of the source tree. When it is unset the path starts at the
  // working directory, so the first case then reads ./content/scripts/arena-butcher.txt.
  const auto script = std::filesystem::path(root ? root : ".") / "content/scripts" / GetParam().file;
  EXPECT_EQ(automation::RunScriptFile(script, options), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Scripts, ArenaScriptsTest,
                         testing::Values(ScriptCase{"TheButcherCatchesThePlayerInTheSecondRoom", "arena-butcher.txt"},
                                         ScriptCase{"TheLampKeepsTheStatueAwayUntilItGoesOut",
                                                    "arena-lamp-and-fear.txt"}),
                         testing_support::CaseName());

}  // namespace
