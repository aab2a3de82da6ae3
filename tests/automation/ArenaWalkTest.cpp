// The driver playing the test arena headless: the real mover on the real navigation mesh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/automation/EngineInputDriver.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "app/automation/StateProviders.h"
#include "content/TestArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace automation {
namespace {

// The state providers are shared static state, so they are reset before and after each test; one
// left over from another test would otherwise answer for the player here. The base set-up runs
// first and the base tear-down last, and the arena must be registered before its scene can be
// loaded by name.
class ArenaWalkTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StateProviders::Reset();
    content::RegisterTestArena();
    engine::SceneManager::LoadScene(content::kTestArenaScene);
    Frames(1);
  }
  void TearDown() override {
    StateProviders::Reset();
    EngineTest::TearDown();
  }

  // Each call makes a new runner but keeps the same input driver. Normal output and errors go into
  // one stream.
  ScriptResult Run(std::string_view text) {
    ScriptOptions options;
    options.out = &out;
    options.err = &out;
    ScriptRunner runner(engine(), input, options);
    return runner.Run(text);
  }

  EngineInputDriver input;
  std::ostringstream out;
};

// A script that cannot be opened comes back as an empty string, which is why the caller asserts
// that the text is not empty before running it.
std::string ReadScript(const char* name) {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(root ? root : ".") / "content" / "scripts" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ArenaWalkTest, TheArenaScriptWalksToTheDoorAndUpTheRampAndTheDumpShowsWhere) {
  const std::string script = ReadScript("arena-walk.txt");
  ASSERT_FALSE(script.empty());
  const ScriptResult result = Run(script);
  ASSERT_EQ(result.status, ScriptStatus::Ok) << result.message;

  const auto player = CurrentPlayerState();
  ASSERT_TRUE(player);
  const engine::Vector3 upper = engine::GameObject::Find("UpperRoom")->transform().position();
  const engine::Vector3 at = player->position;
  // Height is set to zero on both sides, so this measures the distance over the ground only; the
  // floor reached is checked separately below.
  EXPECT_LT(engine::Distance({at.x, 0.0f, at.z}, {upper.x, 0.0f, upper.z}), 1.5f);
  EXPECT_GT(at.y, 3.6f) << "on the upper floor";
}

TEST_F(ArenaWalkTest, AWalkThatCannotGetThereFailsWithStatusTwo) {
  // The crate stands in the second room; the closed door keeps the walker in the first one.
  const ScriptResult result = Run("teleport PlayerSpawn\nframes 2\nwalkto Crate 0.5\n");
  EXPECT_EQ(result.status, ScriptStatus::LineFailed) << result.message;
  EXPECT_EQ(result.line, 3);
}

}  // namespace
}  // namespace automation
