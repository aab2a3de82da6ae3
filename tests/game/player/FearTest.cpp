// Fear: the state machine driven by the enemy's nearness on the same floor, the LightSteps
// measure, and the fear zones against the lamp.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/player/DemonController.h"
#include "game/player/FearZone.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;
using game::FearState;
using game::Achievements::AchievementID;

class FearTest : public PlayerSceneTest {
 protected:
  // Moves the enemy at once, without walking; fear notices only when frames run afterwards.
  void PlaceEnemy(const Vector3& at) { rig.enemy->transform().SetPosition(at); }
};

struct NearnessCase {
  const char* name;
  Vector3 enemyAt;  // the player stands at (0, 1, 0), on the ground floor
  bool frightened;
};

class FearNearness : public FearTest, public testing::WithParamInterface<NearnessCase> {};

TEST_P(FearNearness, TheEnemyFrightensWithinSixMetresOnTheSameFloor) {
  const NearnessCase c = GetParam();
  Load();
  PlaceEnemy(c.enemyAt);
  Frames(2);
  EXPECT_EQ(rig.fear->CurrentFearState() == FearState::InFear, c.frightened) << c.name;
  EXPECT_EQ(engine::Log::Contains("Change state to: InFear"), c.frightened);
}

// The limit itself is outside: 5.99 m frightens and 6 m does not. The upstairs case is 3 m aside
// and 4 m up, which is also 5 m in a straight line, so only the difference in floor can keep the
// player calm there.
INSTANTIATE_TEST_SUITE_P(Table, FearNearness,
                         testing::Values(NearnessCase{"5 m away", {5.0f, 1.0f, 0.0f}, true},
                                         NearnessCase{"just inside 6 m", {5.99f, 1.0f, 0.0f}, true},
                                         NearnessCase{"at 6 m", {6.0f, 1.0f, 0.0f}, false},
                                         NearnessCase{"5 m away upstairs", {3.0f, 5.0f, 0.0f}, false},
                                         NearnessCase{"far away", {20.0f, 1.0f, 0.0f}, false}), CaseName());

TEST_F(FearTest, FearTurnsToRelaxTwoSecondsAfterTheEnemyLeaves) {
  Load();
  PlaceEnemy({3.0f, 1.0f, 0.0f});
  Frames(2);
  ASSERT_EQ(rig.fear->CurrentFearState(), FearState::InFear);
  // The state is already InFear after two frames, so the log is where the passing state in between
  // can still be seen.
  EXPECT_TRUE(engine::Log::Contains("Change state to: TransitionToFear"));
  PlaceEnemy({20.0f, 1.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::TransitionToRelax);
  // With the frame above this makes 119 frames or 1.98 s, just short of two seconds; the next two
  // bring it to 2.02 s.
  Frames(118);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::TransitionToRelax);
  Frames(2);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::inRelax);
}

TEST_F(FearTest, StartingTheCheckAgainReplacesTheRunningOne) {
  Load();
  // The check is already running after Load, so these calls would leave three loops if each one
  // did not replace the last.
  rig.fear->StartCheckFear();
  rig.fear->StartCheckFear();
  PlaceEnemy({3.0f, 1.0f, 0.0f});
  Frames(2);
  PlaceEnemy({20.0f, 1.0f, 0.0f});
  // Two loops would add the frame time twice and relax after one second.
  Frames(90);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::TransitionToRelax);
  // 130 frames since the enemy left are 2.17 s, past the two seconds a single loop needs.
  Frames(40);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::inRelax);
  rig.fear->StopCheckFear();
  // The enemy is well within reach, so staying relaxed shows that the check has stopped. Stopping
  // leaves the state as it was.
  PlaceEnemy({3.0f, 1.0f, 0.0f});
  Frames(5);
  EXPECT_EQ(rig.fear->CurrentFearState(), FearState::inRelax);
  EXPECT_FALSE(rig.fear->IsFearActivated());
}

TEST_F(FearTest, LightStepsNeedsTenUnhiddenSecondsAfterComingNear) {
  Load();
  auto* achievements = game::AchievementsSystem::Instance();
  PlaceEnemy({2.0f, 1.0f, 0.0f});
  // The enemy has to be near for a moment, because the count begins only after that.
  Frames(2);
  // Walking away does not reset the count; only hiding does.
  PlaceEnemy({20.0f, 1.0f, 0.0f});
  Frames(9 * 60);
  EXPECT_FALSE(achievements->GetAchiementCompletness(AchievementID::LightSteps));
  // Nine seconds and 70 frames come to about 10.2 s, past the ten that are needed.
  Frames(70);
  EXPECT_TRUE(achievements->GetAchiementCompletness(AchievementID::LightSteps));
}

TEST_F(FearTest, HidingResetsTheLightStepsCount) {
  game::HideComponent* bed = nullptr;
  // The bed is built inside the Load callback so that it is part of the scene when the player's
  // components start.
  Load([&] {
    GameObject* go = Box("Bed", {0.0f, 0.5f, 1.5f}, {1.0f, 1.0f, 2.0f});
    bed = go->AddComponent<game::HideComponent>(game::HidenObjectName::Bad);
  });
  auto* achievements = game::AchievementsSystem::Instance();
  PlaceEnemy({2.0f, 1.0f, 0.0f});
  Frames(2);
  PlaceEnemy({20.0f, 1.0f, 0.0f});
  Frames(8 * 60);
  bed->Hide(rig.player->transform());
  Frames(2);
  bed->UnHide();
  // Without a reset, 8 s and 5 s would make 13 s and earn the achievement; counted from the
  // hiding, only 5 s have passed.
  Frames(5 * 60);
  EXPECT_FALSE(achievements->GetAchiementCompletness(AchievementID::LightSteps));
}

class FearZoneTest : public FearTest {
 protected:
  void LoadWithZone() {
    Load([&] {
      GameObject* go = Box("StatueZone", {0.0f, 1.0f, 10.0f}, {4.0f, 3.0f, 4.0f});
      // As a trigger the box reports the player's entry instead of blocking the way.
      go->GetComponent<engine::Collider>()->SetIsTrigger(true);
      zone = go->AddComponent<game::FearZone>();
      zone->_playerVoices._voicesEn = {engine::AudioClip::Silent("scared", 1.0f)};
      sound = go->AddComponent<engine::AudioSource>();
      sound->SetClip(engine::AudioClip::Silent("whispers", 10.0f));
    });
    // The player needs to own the lamp before SwitchLampState can light it. It is still off here,
    // so entering the zone starts the countdown unless a test lights it first.
    rig.controller->FindLamp();
  }
  // Sets the position directly and runs one frame so that the zone notices. The zone is centred on
  // z = 10, and z = 0 lies outside it. That frame already counts toward the three seconds.
  void Walk(float z) {
    rig.player->transform().SetPosition({0.0f, 1.0f, z});
    Frames(1);
  }

  game::FearZone* zone = nullptr;
  engine::AudioSource* sound = nullptr;
};

TEST_F(FearZoneTest, ThreeSecondsInTheDarkKillThePlayer) {
  LoadWithZone();
  Walk(10.0f);
  EXPECT_TRUE(zone->PlayerInZone());
  EXPECT_TRUE(zone->CountdownRunning());
  EXPECT_TRUE(rig.ui->FearEffectActive());
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_TRUE(rig.audio->_audioSource->isPlaying()) << "the player says something frightened";
  EXPECT_TRUE(game::AchievementsSystem::Instance()->GetAchiementCompletness(AchievementID::DarkestDungeon));
  // With the frame in Walk this is 2.93 s, and ten frames more make 3.1 s.
  Frames(175);
  EXPECT_FALSE(rig.controller->IsDead());
  Frames(10);
  EXPECT_TRUE(rig.controller->IsDead());
  EXPECT_TRUE(rig.ui->GameOverShown());
}

TEST_F(FearZoneTest, TheLampKeepsTheZoneHarmlessAndEachDarkeningRestartsTheCount) {
  LoadWithZone();
  rig.controller->SwitchLampState();
  Walk(10.0f);
  EXPECT_FALSE(zone->CountdownRunning());
  EXPECT_FALSE(rig.ui->FearEffectActive());
  // Five seconds in the zone, longer than the countdown, so the lamp must have kept it from
  // running at all.
  Frames(300);
  EXPECT_FALSE(rig.controller->IsDead());

  rig.controller->SwitchLampState();  // off: the count starts
  Frames(120);
  rig.controller->SwitchLampState();  // on before the end: cancelled
  EXPECT_FALSE(zone->CountdownRunning());
  EXPECT_FALSE(sound->isPlaying());
  rig.controller->SwitchLampState();  // off again: a full three seconds from here
  // The two dark spells total 290 frames, well over the 180 that kill, but the second alone is
  // 2.83 s. A count that resumed would have killed the player by now.
  Frames(170);
  EXPECT_FALSE(rig.controller->IsDead());
  Frames(15);
  EXPECT_TRUE(rig.controller->IsDead());
}

TEST_F(FearZoneTest, LeavingTheZoneStopsTheCountAndTheEffect) {
  LoadWithZone();
  Walk(10.0f);
  Frames(100);
  Walk(0.0f);
  EXPECT_FALSE(zone->PlayerInZone());
  EXPECT_FALSE(zone->CountdownRunning());
  EXPECT_FALSE(rig.ui->FearEffectActive());
  EXPECT_FALSE(sound->isPlaying());
  // Together with the 101 frames inside, this would be over five seconds if the count had gone on.
  Frames(200);
  EXPECT_FALSE(rig.controller->IsDead());
  // The lamp outside the zone does not concern it.
  rig.controller->SwitchLampState();
  // The second press turns the lamp off again, the change that would start a countdown inside the
  // zone.
  rig.controller->SwitchLampState();
  EXPECT_FALSE(zone->CountdownRunning());
}

TEST_F(FearZoneTest, TheDemonAppearsBeforeTheDeadPlayerAndIsHeardFromTheZone) {
  LoadWithZone();
  auto* demon = zone->gameObject().AddComponent<game::DemonController>();
  GameObject* figure = GameObject::Create("DemonFigure");
  // The template is inactive, yet the demon that appears has to be active, as checked below.
  figure->SetActive(false);
  demon->_demonTemplate = engine::Ref<GameObject>(figure);
  demon->_voice = engine::AudioClip::Silent("growl", 3.0f);
  demon->_hit = engine::AudioClip::Silent("hit", 0.5f);
  Walk(10.0f);
  // 186 frames are 3.1 s, so death came about 0.1 s ago: the voice has started, but the strike is
  // not yet due.
  Frames(185);
  ASSERT_TRUE(rig.controller->IsDead());
  ASSERT_NE(demon->Demon(), nullptr);
  // 2.6 m along the player's view and 0.9 m down, so for a player at height 1 the figure's origin
  // is at 0.1, near the floor.
  const Vector3 expected = rig.player->transform().position() + rig.player->transform().forward() * 2.6f - Vector3(0.0f, 0.9f, 0.0f);
  EXPECT_NEAR(engine::Distance(demon->Demon()->transform().position(), expected), 0.0f, 0.05f);
  EXPECT_TRUE(demon->Demon()->activeSelf());
  EXPECT_EQ(sound->oneShotCount(), 1) << "the voice plays from the zone's own source";
  // About 1.6 s after death, past the strike at 1.4 s but before the demon goes at 2 s.
  Frames(90);
  EXPECT_EQ(sound->oneShotCount(), 2) << "the strike follows 1.4 seconds later";
  // Now about 2.6 s after death.
  Frames(60);
  EXPECT_EQ(demon->Demon(), nullptr) << "gone after 2 seconds";
}

}  // namespace
