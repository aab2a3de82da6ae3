// The player's example script, played through the automation driver in the playable arena with
// the game's state in the dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameStateProviders.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"
#include "content/PlayableArena.h"
#include "engine/core/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

class PlayerArenaScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Only errors reach stderr, which keeps the test output readable.
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    // The directory is installed before the settings store is built, so the store is created with
    // the test's own directory already in force.
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
    // Clearing first means the dump holds only the providers registered here, whatever an earlier
    // test left behind.
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
  }
  void TearDown() override {
    automation::StateProviders::Reset();
    EngineTest::TearDown();
    // A fresh store replaces the one the script may have written to, so its settings do not carry
    // over in memory.
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  }
  testing_support::TempDir data;
};

TEST_F(PlayerArenaScriptTest, TheLampKeepsTheStatueAwayUntilItGoesOut) {
  content::RegisterPlayableArena();
  engine::SceneManager::LoadScene(content::kPlayableArenaScene);
  Frames(1);
  // Without the variable the script is looked for under the current directory. The checks
  // themselves live in the script; a non-zero status fails the test and prints the driver's
  // messages.
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ostringstream out, err;
  automation::ScriptOptions options;
  options.out = &out;
  options.err = &err;
  const auto script = std::filesystem::path(root ? root : ".") / "content/scripts/arena-lamp-and-fear.txt";
  EXPECT_EQ(automation::RunScriptFile(script, options), 0) << err.str();
}

}  // namespace
