/*
 * Checks how the difficulty level is stored, unlocked and turned into values for the player and
 * the enemy. The level is a number in the settings under Complexity, while the Hard and Insane
 * unlocks are keys whose mere presence counts. Finishing a game reads that level and the mode of
 * the run's single EnemyBehaviourController, may set an unlock key, and returns the level to store
 * next. A level also selects a ComplexityTable, which ApplyComplexity passes on through the tuning
 * interfaces; a recorder behind them catches the calls so that their order can be compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/core/TuningTargets.h"
#include "tests/support/StoredSettingsFixture.h"

using engine::Prefs;
using namespace game;

namespace {

class ComplexityTest : public testing_support::StoredSettingsTest {
 protected:
  // The first holder made becomes the instance for the run and a later one destroys itself, so a
  // test calls this once and changes the mode on the holder it got.
  EnemyBehaviourController* MakeModeHolder(ButcherBehaviourEnum mode) {
    auto* holder = engine::GameObject::Create("Mode")->AddComponent<EnemyBehaviourController>();
    holder->SetCurrentState(mode);
    return holder;
  }
  // Finishes the game as the quest system does: the answer becomes the new level.
  GameQuality FinishGame() {
    // The unlock comes first because it depends on the level just played; storing a new level
    // before it would make it judge the wrong one.
    const GameQuality next = ComplexityController::UnlockComplexity();
    ComplexityController::SetComplexity(next);
    return next;
  }
};

TEST_F(ComplexityTest, FreshSettingsReadNormalAndRepairTheKey) {
  EXPECT_FALSE(Prefs::HasKey("Complexity"));
  // Reading a missing level returns Normal and also writes 0 under the key. The -1 default below
  // keeps a key that is still missing from passing as a stored 0.
  EXPECT_EQ(ComplexityController::Complexity(), GameQuality::Normal);
  ASSERT_TRUE(Prefs::HasKey("Complexity"));
  EXPECT_EQ(Prefs::GetInt("Complexity", -1), 0);
}

TEST_F(ComplexityTest, StoredNumbersMapToLevels) {
  // 0 and 1 have levels of their own and the other numbers tried here read as Insane, so an
  // out-of-range 7 or -1 gives the hardest level, not the default one.
  const struct {
    int stored;
    GameQuality level;
  } cases[] = {{0, GameQuality::Normal}, {1, GameQuality::Hard}, {2, GameQuality::Insane},
               {7, GameQuality::Insane}, {-1, GameQuality::Insane}};
  for (const auto& c : cases) {
    Prefs::SetInt("Complexity", c.stored);
    EXPECT_EQ(ComplexityController::Complexity(), c.level) << c.stored;
  }
  ComplexityController::SetComplexity(GameQuality::Hard);
  EXPECT_EQ(Prefs::GetInt("Complexity"), 1);
}

TEST_F(ComplexityTest, UnlockFlagsArePresenceKeys) {
  ComplexityController::SetHardUnlocked(true);
  EXPECT_EQ(Prefs::GetInt("Hard"), 1);
  EXPECT_TRUE(ComplexityController::HardUnlocked());
  // Locking removes the key instead of writing 0, since a stored 0 would still count as unlocked.
  ComplexityController::SetHardUnlocked(false);
  EXPECT_FALSE(Prefs::HasKey("Hard"));
  Prefs::SetString("Insane", "anything");
  EXPECT_TRUE(ComplexityController::InsaneUnlocked()) << "only the presence counts";
}

TEST_F(ComplexityTest, FinishingInNormalModeOpensHardThenInsaneThenNothing) {
  // The mode has to be Normal for a finish to open anything. From here the level climbs Normal,
  // Hard, Insane, and a third finish wraps round to Normal with both keys kept.
  MakeModeHolder(ButcherBehaviourEnum::Normal);
  EXPECT_EQ(FinishGame(), GameQuality::Hard);
  EXPECT_TRUE(Prefs::HasKey("Hard"));
  EXPECT_FALSE(Prefs::HasKey("Insane"));
  EXPECT_EQ(ComplexityController::Complexity(), GameQuality::Hard);

  EXPECT_EQ(FinishGame(), GameQuality::Insane);
  EXPECT_TRUE(Prefs::HasKey("Insane"));
  EXPECT_EQ(ComplexityController::Complexity(), GameQuality::Insane);

  EXPECT_EQ(FinishGame(), GameQuality::Normal);
  EXPECT_TRUE(Prefs::HasKey("Hard"));
  EXPECT_TRUE(Prefs::HasKey("Insane"));
  EXPECT_EQ(ComplexityController::Complexity(), GameQuality::Normal);
}

// Finishing the game where it opens nothing: the level falls back to Normal and the stored
// flags stay as they were.
TEST_F(ComplexityTest, FinishingWhereNothingOpensFallsBackToNormal) {
  struct Case {
    const char* what;
    std::optional<ButcherBehaviourEnum> mode;  // none: no mode holder in the run
    GameQuality playing;
    bool insaneOpen;
  };
  // The mode holder lives for the whole run once made, so the case without it comes first.
  const Case cases[] = {
      {"no mode holder", std::nullopt, GameQuality::Normal, false},
      {"a ghost run", ButcherBehaviourEnum::Ghost, GameQuality::Hard, false},
      {"Insane open without Hard", ButcherBehaviourEnum::Normal, GameQuality::Normal, true},
  };
  // Kept across the cases because a second holder would destroy itself. DeleteAll clears the
  // settings between cases but leaves the holder, so its mode is set again for each case that has
  // one.
  EnemyBehaviourController* holder = nullptr;
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    if (c.mode) {
      if (!holder) holder = MakeModeHolder(*c.mode);
      holder->SetCurrentState(*c.mode);
    }
    ComplexityController::SetComplexity(c.playing);
    // With false this leaves the key absent, with true it puts Insane there without Hard. The
    // ghost case plays on Hard, where a finish in normal mode would open Insane, so the absent key
    // below shows that the ghost mode blocks it.
    ComplexityController::SetInsaneUnlocked(c.insaneOpen);
    EXPECT_EQ(FinishGame(), GameQuality::Normal) << c.what;
    EXPECT_FALSE(Prefs::HasKey("Hard")) << c.what;
    EXPECT_EQ(Prefs::HasKey("Insane"), c.insaneOpen) << c.what;
    EXPECT_EQ(ComplexityController::Complexity(), GameQuality::Normal) << c.what;
  }
}

TEST_F(ComplexityTest, FirstStartOpensBothLevelsOnceOnly) {
  ComplexityController::EnsureFirstStartFlags();
  EXPECT_TRUE(ComplexityController::HardUnlocked());
  EXPECT_TRUE(ComplexityController::InsaneUnlocked());
  // Taking Insane away again shows that its absence alone does not make the second call open it.
  ComplexityController::SetInsaneUnlocked(false);
  ComplexityController::EnsureFirstStartFlags();
  EXPECT_FALSE(ComplexityController::InsaneUnlocked()) << "a flag cleared later is not handed out again";
}

TEST_F(ComplexityTest, TablesHoldTheLevelsValues) {
  const ComplexityTable normal = ComplexityController::TableFor(GameQuality::Normal);
  const ComplexityTable hard = ComplexityController::TableFor(GameQuality::Hard);
  const ComplexityTable insane = ComplexityController::TableFor(GameQuality::Insane);
  EXPECT_FLOAT_EQ(normal.SpeedToLastPosition, 2.6f);
  EXPECT_FLOAT_EQ(hard.MoveToPlayerSpeed, 3.3f);
  EXPECT_FLOAT_EQ(insane.DetectAngle, 180.0f);
  EXPECT_FLOAT_EQ(normal.GetOutChance, 25.0f);
  EXPECT_FLOAT_EQ(hard.DistanceDetectNoize, 12.0f);
  EXPECT_FLOAT_EQ(insane.DetectDelay, 0.5f);
  EXPECT_FLOAT_EQ(insane.DistanceDetectWhenPlayerBack, 5.0f);
  // These four values are the same at the three levels; the ones checked above are picked from
  // single levels.
  for (const ComplexityTable& t : {normal, hard, insane}) {
    EXPECT_FLOAT_EQ(t.PlayerSpeed, 3.7f);
    EXPECT_FLOAT_EQ(t.PlayerInteractionDistance, 2.1f);
    EXPECT_FLOAT_EQ(t.LookAroundTime, 4.0f);
    EXPECT_FLOAT_EQ(t.PatrollingSpeed, 2.0f);
  }
  // CurrentTable goes by the stored level: 2 is Insane, whose DeadDistance is 2.8, against 2.6 for
  // Hard in the test below.
  Prefs::SetInt("Complexity", 2);
  EXPECT_FLOAT_EQ(ComplexityController::CurrentTable().DeadDistance, 2.8f);
}

// Records the order in which values arrive.
struct Recorder : IPlayerTuning, IEnemyTuning {
  // One list holds name and value in order of arrival, so a single comparison covers order, values
  // and missing or extra calls. Activate and Deactivate are recorded too, with 0, and would show
  // up if applying a table called them.
  std::vector<std::pair<std::string, float>> calls;
  void ChangeSpeed(float v) override { calls.emplace_back("Speed", v); }
  void ChangeInteractionDistance(float v) override { calls.emplace_back("InteractionDistance", v); }
  void ChangeLookAroundTime(float v) override { calls.emplace_back("LookAroundTime", v); }
  void ChangePatrollingSpeed(float v) override { calls.emplace_back("PatrollingSpeed", v); }
  void ChangeSpeedToLastPosition(float v) override { calls.emplace_back("SpeedToLastPosition", v); }
  void ChangeMoveToPlayerSpeed(float v) override { calls.emplace_back("MoveToPlayerSpeed", v); }
  void ChangeDetectAngle(float v) override { calls.emplace_back("DetectAngle", v); }
  void ChangeDeadDistance(float v) override { calls.emplace_back("DeadDistance", v); }
  void ChangeDistanceDetectWhenPlayerBack(float v) override { calls.emplace_back("DistanceDetectWhenPlayerBack", v); }
  void ChangeDistanceDetect(float v) override { calls.emplace_back("DistanceDetect", v); }
  void ChangeDistanceDetectNoize(float v) override { calls.emplace_back("DistanceDetectNoize", v); }
  void ChangeGetOutChance(float v) override { calls.emplace_back("GetOutChance", v); }
  void ChangeDetectTime(float v) override { calls.emplace_back("DetectTime", v); }
  void Activate() override { calls.emplace_back("Activate", 0); }
  void Deactivate() override { calls.emplace_back("Deactivate", 0); }
};

TEST_F(ComplexityTest, ApplyingATableFollowsTheGamesOrder) {
  Recorder player, enemy;
  const ComplexityTable hard = ComplexityController::TableFor(GameQuality::Hard);
  // Recorder implements both interfaces, so without the cast the call would fit both overloads
  // equally well and not compile. The cast picks the player's set of values here and the enemy's
  // in the next call.
  ApplyComplexity(hard, static_cast<IPlayerTuning&>(player));
  ApplyComplexity(hard, static_cast<IEnemyTuning&>(enemy));
  using Calls = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(player.calls, (Calls{{"InteractionDistance", 2.1f}, {"Speed", 3.7f}}));
  EXPECT_EQ(enemy.calls, (Calls{{"LookAroundTime", 4.0f},
                                {"PatrollingSpeed", 2.0f},
                                {"SpeedToLastPosition", 3.0f},
                                {"MoveToPlayerSpeed", 3.3f},
                                {"DetectAngle", 90.0f},
                                {"DeadDistance", 2.6f},
                                {"DistanceDetectWhenPlayerBack", 2.0f},
                                {"DistanceDetect", 15.0f},
                                {"DistanceDetectNoize", 12.0f},
                                {"GetOutChance", 45.0f},
                                {"DetectTime", 1.0f}}));
}

TEST_F(ComplexityTest, ModeHolderIsOnePerRunAndToggles) {
  EXPECT_EQ(EnemyBehaviourController::instance(), nullptr);
  EnemyBehaviourController* first = MakeModeHolder(ButcherBehaviourEnum::Normal);
  EXPECT_EQ(EnemyBehaviourController::instance(), first);
  engine::GameObject::Create("Duplicate")->AddComponent<EnemyBehaviourController>();
  // Destruction takes effect with the frame, so the duplicate can be looked for by name only after
  // one has run.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("Duplicate"), nullptr) << "a second holder destroys itself";
  EXPECT_EQ(EnemyBehaviourController::instance(), first);

  const auto ghostOn = engine::Sprite::Create("ghost_on", engine::Texture::Solid(1, 1, 255, 255, 255));
  const auto ghostOff = engine::Sprite::Create("ghost_off", engine::Texture::Solid(1, 1, 0, 0, 0));
  first->ActiveButton = ghostOn;
  first->NotActiveButton = ghostOff;
  first->CurrentImage = engine::GameObject::Create("GhostButton")->AddComponent<engine::Image>();
  // SetState takes no target: it flips the mode and swaps the button's picture to match,
  // ActiveButton for Ghost and NotActiveButton for Normal. Two calls therefore return to the
  // start.
  first->SetState();
  EXPECT_EQ(first->CurrentState(), ButcherBehaviourEnum::Ghost);
  EXPECT_EQ(first->CurrentImage->sprite, ghostOn);
  first->SetState();
  EXPECT_EQ(first->CurrentState(), ButcherBehaviourEnum::Normal);
  EXPECT_EQ(first->CurrentImage->sprite, ghostOff);
  // Polterheist is neither side of the toggle. The switch asks whether the mode is Ghost and, as
  // it is not, goes to Ghost.
  first->SetCurrentState(ButcherBehaviourEnum::Polterheist);
  first->SetState();
  EXPECT_EQ(first->CurrentState(), ButcherBehaviourEnum::Ghost) << "anything but Ghost counts as normal";
}

}  // namespace
