// Voice banks with their rest, and the achievements service's records.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/audio/AudioVoices.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerAudioController.h"
#include "game/progress/AchievementData.h"
#include "game/progress/StorageSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using game::Achievements::AchievementID;

// Puts an AudioSource and a PlayerAudioController on one object, so a test plays a bank through
// the controller and reads the outcome from the source.
class VoicesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = engine::GameObject::Create("Voice");
    source = go->AddComponent<engine::AudioSource>();
    audio = go->AddComponent<game::PlayerAudioController>();
    audio->_audioSource = source;
  }
  using GameObject = engine::GameObject;
  // Every clip lasts one second and the rest is drawn from 2 to 5 seconds. The two languages have
  // clips of different names, so a test can tell by name which list a line came from.
  static game::AudioVoices Bank(bool resetWhenShot) {
    return game::AudioVoices({engine::AudioClip::Silent("en1", 1.0f), engine::AudioClip::Silent("en2", 1.0f)},
                             {engine::AudioClip::Silent("ru1", 1.0f)}, 2.0f, 5.0f, resetWhenShot);
  }
  engine::AudioSource* source = nullptr;
  game::PlayerAudioController* audio = nullptr;
};

TEST_F(VoicesTest, ABankRestsBetweenTwoToFiveSecondsAfterALine) {
  game::AudioVoices bank = Bank(false);
  audio->Play(bank);
  ASSERT_TRUE(source->isPlaying());
  const auto first = source->clip();
  // The rest is counted from the start of the line, not from its end: the bank is already in delay
  // while the clip plays.
  EXPECT_TRUE(bank.InDelay());
  // The line ends after 1 s; the bank still rests, so a second play says nothing.
  Frames(90);
  EXPECT_FALSE(source->isPlaying());
  audio->Play(bank);
  EXPECT_FALSE(source->isPlaying());
  // Counts on from the 90 frames already spent, so the total measures the rest from the first
  // play. The cap of 600 ends the loop if the rest never does.
  int frames = 90;
  while (bank.InDelay() && frames < 600) {
    Frames(1);
    ++frames;
  }
  // At 60 frames a second, 2 to 5 seconds are 120 to 300 frames. One more is allowed because the
  // loop sees the end of the rest only after a whole frame.
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 301);
  audio->Play(bank);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NE(first, nullptr);
}

TEST_F(VoicesTest, ABankThatResetsOnEveryShotSpeaksAgainOnceTheSourceIsSilent) {
  game::AudioVoices bank = Bank(true);
  audio->Play(bank);
  // 70 frames outlast the clip's 60 but not the shortest rest of 120, so the source is silent
  // while the bank still rests.
  Frames(70);
  ASSERT_TRUE(bank.InDelay());
  ASSERT_FALSE(source->isPlaying());
  audio->Play(bank);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(VoicesTest, APriorityLineCutsTheCurrentOneAndIgnoresTheRest) {
  game::AudioVoices bank = Bank(false);
  audio->Play(bank);
  Frames(10);
  audio->PriorityPlay(bank);
  EXPECT_TRUE(source->isPlaying());
  // A playhead near zero shows a fresh start: had the first line simply gone on, it would read
  // about 10/60, or 0.17 s.
  EXPECT_NEAR(source->time(), 0.0f, 1e-3f);
}

TEST_F(VoicesTest, RussianLinesComeOnlyFromTheRussianList) {
  game::Localization::Instance()->SetEnglish(false);
  game::AudioVoices bank = Bank(true);
  for (int i = 0; i < 5; ++i) {
    // Stopping the source, with a bank that resets on every shot, lets each of the five rounds
    // choose a clip anew.
    source->Stop();
    audio->Play(bank);
    EXPECT_EQ(source->clip()->name(), "ru1");
  }
}

class AchievementsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::DataDirectory::Install(engine::DataDirectory(data.path()));
  }
  // Asked for on each call and not kept, so a test that replaces the engine gets the service anew.
  game::AchievementsSystem& Service() { return *game::AchievementsSystem::Instance(); }
  testing_support::TempDir data;
};

TEST_F(AchievementsTest, ProgressOnlyGrowsUpToItsThresholdAndThenStops) {
  // Pinkerton counts seven readings.
  Service().ChangeCompletness(AchievementID::Pinkerton, 4);
  // The amount is a total and not a step: 3 after 4 leaves 4, where adding would give 7 and
  // complete the achievement.
  Service().ChangeCompletness(AchievementID::Pinkerton, 3);
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::Pinkerton), 4);
  // 9 lies above the threshold of 7, so the progress is held at 7 and counts as complete.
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
  // The old engine is reset in a statement of its own; a plain assignment would build the new one
  // while the old still lived.
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 2});
  engine::DataDirectory::Install(engine::DataDirectory(data.path()));
  EXPECT_EQ(Service().GetAchiementProgress(AchievementID::InvisibleMan), 2);
  EXPECT_TRUE(Service().GetAchiementCompletness(AchievementID::DarkestDungeon));
  EXPECT_FALSE(Service().GetAchiementCompletness(AchievementID::InvisibleMan));
  auto* storage = game::StorageSystem::Instance();
  ASSERT_NE(storage, nullptr);
  auto record = storage->GetFromFile<game::AchievementData>("InvisibleMan");
  ASSERT_TRUE(record);
  // The record keeps its threshold beside the progress: 2 of 3 is why InvisibleMan reads as
  // unfinished above.
  EXPECT_EQ(record->_completeProgress, 3);
}

TEST_F(AchievementsTest, GhostRunsEarnNothingButStillAnswer) {
  // Earned before the ghost mode begins, to show later that such a run can still read what was
  // already won.
  Service().SetCompleted(AchievementID::Blackout);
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
  EXPECT_FALSE(Service().GetAchiementCompletness("NoSuchAchievement"));
  EXPECT_EQ(Service().GetAchiementProgress("NoSuchAchievement"), 0);
}

}  // namespace
