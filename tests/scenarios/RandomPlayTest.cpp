// A regression guard: two minutes of the playable arena's game time under random input (the
// stick, the look pad, taps, teleports about the house and next to the Butcher), the arena
// loaded afresh after each death. Nothing may crash, leak or misbehave under the sanitizers,
// and every death is one death. The script comes from a seed; a failure names it, and
// FIVELOCKS_RANDOM_PLAY_SEED=N plays that run again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/GameStateProviders.h"
#include "app/automation/EngineInputDriver.h"
#include "app/automation/RandomScript.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "app/automation/StateProviders.h"
#include "app/automation/ScriptTokenizer.h"
#include "content/PlayableArena.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/GameSceneFixture.h"

namespace {

constexpr double kGameSeconds = 120.0;
// A dead player is left this long (the death's sequence plays out) before the arena reloads.
constexpr double kDeathSeconds = 3.0;

std::uint32_t Seed() {
  const char* chosen = std::getenv("FIVELOCKS_RANDOM_PLAY_SEED");
  return chosen ? static_cast<std::uint32_t>(std::strtoul(chosen, nullptr, 10)) : 20261225u;
}

class RandomPlayTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
    content::RegisterPlayableArena();
  }
  void TearDown() override {
    automation::StateProviders::Reset();
    GameSceneTest::TearDown();
  }
  void LoadArena() {
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    Frames(1);
  }
};

TEST_F(RandomPlayTest, TwoMinutesOfRandomInputWithDeaths) {
  automation::RandomScriptOptions options;
  options.seed = Seed();
  // Script time runs on while a panel holds game time still; leave room for that.
  options.seconds = 3.0 * kGameSeconds;
  options.places = {"PlayerSpawn", "Patrol1", "Patrol2", "Patrol3", "Patrol4",
                    "BedHideOut",  "LockerHideOut", "TableHideOut", "FearZone", "LampPickUp"};
  options.enemy = "Butcher";
  const std::string script = automation::RandomScript(options);
  SCOPED_TRACE("random play seed " + std::to_string(options.seed) + " (FIVELOCKS_RANDOM_PLAY_SEED plays it again)");

  LoadArena();
  automation::EngineInputDriver input;
  std::ostringstream out;
  automation::ScriptOptions scriptOptions;
  scriptOptions.out = &out;
  automation::ScriptRunner runner(engine(), input, scriptOptions);

  const auto gameTime = [&] { return engine().time().time; };
  int deaths = 0;
  int lives = 1;
  double diedAt = -1.0;
  double lifeStart = gameTime();
  double played = 0.0;  // game time of the lives before this one
  for (const automation::ScriptLine& line : automation::TokenizeScript(script)) {
    const automation::ScriptResult result = runner.Run(line.text);
    ASSERT_EQ(result.status, automation::ScriptStatus::Ok) << "line " << line.number << ": " << result.message;
    const auto player = automation::CurrentPlayerState();
    ASSERT_TRUE(player) << "line " << line.number << ": the arena has no player";
    if (player->dead && diedAt < 0.0) {
      diedAt = gameTime();
      ++deaths;
      ASSERT_TRUE(player->deathCause) << "line " << line.number;
    }
    if (diedAt >= 0.0 && gameTime() - diedAt >= kDeathSeconds) {
      // One death a life: the Butcher's kills are counted once each.
      EXPECT_LE(engine::Prefs::GetInt("DeathCount"), deaths) << "line " << line.number;
      played += gameTime() - lifeStart;
      LoadArena();
      lifeStart = gameTime();
      diedAt = -1.0;
      ++lives;
    }
    if (played + gameTime() - lifeStart >= kGameSeconds) break;
  }
  const double total = played + gameTime() - lifeStart;
  EXPECT_GE(total, kGameSeconds) << "the script ran out first";
  EXPECT_GE(deaths, 1) << "a run without a death guards nothing of the death paths";
  RecordProperty("deaths", deaths);
  RecordProperty("lives", lives);
  RecordProperty("frames", static_cast<int>(runner.framesRun()));
  RecordProperty("gameSeconds", static_cast<int>(total));
}

}  // namespace
