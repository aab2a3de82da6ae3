// The Butcher's example script, played through the automation driver in the playable arena.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/automation/ScriptRunner.h"
#include "content/PlayableArena.h"
#include "engine/core/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Plays one script in the playable arena and expects status zero, with the engine, data directory
// and settings store set up by hand instead of by a scene fixture. The temporary directory is
// installed before the store and both before the scene loads, so the game starts on settings of
// its own.
TEST(EnemyArenaScriptTest, TheButcherCatchesThePlayerInTheSecondRoom) {
  engine::Engine engine(engine::EngineOptions{.seed = 1});
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  testing_support::TempDir data;
  engine::DataDirectory::Install(engine::DataDirectory(data.path()));
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  content::RegisterPlayableArena();
  engine::SceneManager::LoadScene(content::kPlayableArenaScene);
  engine.RunFrames(1);

  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ostringstream out, err;
  automation::ScriptOptions options;
  options.out = &out;
  options.err = &err;
  EXPECT_EQ(automation::RunScriptFile(std::filesystem::path(root ? root : ".") / "content/scripts/arena-butcher.txt", options), 0)
      << err.str();
  // The installed store is global and outlasts this test, so a new one replaces it before later
  // tests can read what the script left.
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
}

}  // namespace
