// The achievements service: progress up to each threshold, its records across runs, ghost runs.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/store/DataDirectory.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/progress/AchievementData.h"
#include "game/progress/StorageSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::Achievements::AchievementID;

class AchievementsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The directory has to be in place before a test's first Service call, because the records are
    // read from it.
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
  }
  // Asks for the instance anew on each call, since the test that replaces the engine could not go
  // on using a reference taken before.
  game::AchievementsSystem& Service() { return *game::AchievementsSystem::Instance(); }
  testing_support::TempDir data;
};

TEST_F(AchievementsTest, ProgressOnlyGrowsUpToItsThresholdAndThenStops) {
  // Pinkerton counts seven readings.
  Service().ChangeCompletness(AchievementID::Pinkerton, 4);
  Service().ChangeCompletness(AchievementID::Pinkerton, 3);
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::Pinkerton), 4);
  // 9 is above the threshold, so progress stops at 7 and the achievement counts as completed. The
  // 20 reported by name below meets the same limit.
  Service().ChangeCompletness(AchievementID::Pinkerton, 9);
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::Pinkerton), 7);
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::Pinkerton));
  Service().ChangeCompletness("Pinkerton", 20);
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::Pinkerton), 7);
  EXPECT_FALSE(Service().GetAchiementCompletness(AchievementID::LightSteps));
  Service().SetCompleted(AchievementID::LightSteps);
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::LightSteps));
}

TEST_F(AchievementsTest, ProgressIsKeptInTheRecordFilesForTheNextRun) {
  Service().ChangeCompletness(AchievementID::InvisibleMan, 2);
  Service().SetCompleted(AchievementID::DarkestDungeon);
  // A new run: a new engine with the same data directory.
  engine_.reset();
  // The old engine is gone before the new one is built, so the values read below have to come from
  // the files in data, which outlives the first engine. The new engine needs the directory
  // installed again.
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 2});
  engine::DataDirectory::Install(engine::DataDirectory(data.path()));
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::InvisibleMan), 2);
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::DarkestDungeon));
  EXPECT_FALSE(Service().GetAchiementCompletness(AchievementID::InvisibleMan));
  auto* storage = game::StorageSystem::Instance();
  ASSERT_NE(storage, nullptr);
  auto record = storage->GetFromFile<game::AchievementData>("InvisibleMan");
  ASSERT_TRUE(record);
  // The record carries the threshold as well: progress is 2 of 3, which is why the achievement is
  // not completed above.
  EXPECT_EQ(record->_completeProgress, 3);
}

TEST_F(AchievementsTest, GhostRunsEarnNothingButStillAnswer) {
  Service().SetCompleted(AchievementID::Blackout);
  // Blackout is earned before the ghost mode begins. The mode blocks new progress reported by id
  // yet leaves reads alone, so Blackout still answers completed while Hero and Survivalism stay at
  // nothing.
  auto* mode = engine::GameObject::Create("Mode")->AddComponent<game::EnemyBehaviourController>();
  mode->SetCurrentState(game::ButcherBehaviourEnum::Ghost);
  Service().SetCompleted(AchievementID::Hero);
  Service().ChangeCompletness(AchievementID::Survivalism, 5);
  EXPECT_FALSE(Service().GetAchiementCompletness(AchievementID::Hero));
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::Survivalism), 0);
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::Blackout));
  // By name there is no mode check.
  Service().SetCompleted("Hero");
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::Hero));
}

TEST_F(AchievementsTest, UnknownNamesAreIgnored) {
  Service().ChangeCompletness("NoSuchAchievement", 1);
  // Reads of an unknown name give false and 0, and the report before them leaves no entry behind
  // that they could find.
  EXPECT_FALSE(Service().GetAchiementCompletness("NoSuchAchievement"));
  EXPECT_EQ(Service().GetAchiementProgress("NoSuchAchievement"), 0);
}

}  // namespace
