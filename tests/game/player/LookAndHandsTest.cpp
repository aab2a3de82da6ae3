// The look pad and scripted turns, and the hands that hold the lamp and pick things up.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;

class LookTest : public PlayerSceneTest {
 protected:
  float Pitch() const { return engine::Mathf::WrapAngle(rig.camera->transform().localEulerAngles().x); }
  void Look(float h, float y, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine::InputAxes::Set("H", h);
      engine::InputAxes::Set("Y", y);
      Frames(1);
    }
  }
};

TEST_F(LookTest, ThePadTurnsTheBodyAndTiltsTheCameraAtTheLookSpeed) {
  Load();
  Look(60.0f, 0.0f, 10);
  // 60 per second of axis × 3.25 × (1/60 s) per frame.
  EXPECT_NEAR(rig.player->transform().localEulerAngles().y, 32.5f, 0.01f);
  Look(0.0f, -60.0f, 10);
  EXPECT_NEAR(Pitch(), 32.5f, 0.01f);
  EXPECT_NEAR(rig.camera->transform().localEulerAngles().y, 0.0f, 0.01f) << "the camera does not yaw on its own";
}

struct LimitCase {
  const char* name;
  float axis;  // positive looks up
};

class LookLimit : public LookTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(LookLimit, TheCameraStopsAtItsLastPitchBefore35Degrees) {
  Load();
  Look(0.0f, GetParam().axis, 30);
  const float pitch = Pitch();
  EXPECT_LE(std::fabs(pitch), 35.0f) << GetParam().name;
  EXPECT_GT(std::fabs(pitch), 35.0f - GetParam().axis * 3.25f / 60.0f * (GetParam().axis > 0 ? 1.0f : -1.0f) - 0.01f);
  Look(0.0f, GetParam().axis, 10);
  EXPECT_FLOAT_EQ(Pitch(), pitch);
}

INSTANTIATE_TEST_SUITE_P(BothWays, LookLimit, testing::Values(LimitCase{"up", 40.0f}, LimitCase{"down", -40.0f}), CaseName());

TEST_F(LookTest, AScriptedTurnIgnoresThePadAndCallsBackWhenFacingThePoint) {
  Load();
  int done = 0;
  const Vector3 target{10.0f, 1.6f, 0.0f};
  rig.controller->RotateTo(target, [&] { ++done; });
  EXPECT_TRUE(rig.rotate->IsRotatingTo());
  for (int i = 0; i < 300 && !done; ++i) Look(-200.0f, 0.0f, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(rig.rotate->IsRotatingTo());
  const Vector3 forward = rig.player->transform().forward();
  EXPECT_GE(forward.x, 0.99f);
  // The look pad works again afterwards.
  const float yaw = rig.player->transform().localEulerAngles().y;
  Look(60.0f, 0.0f, 1);
  EXPECT_NE(rig.player->transform().localEulerAngles().y, yaw);
}

TEST_F(LookTest, AHeadTurnTiltsOnlyTheCamera) {
  Load();
  int done = 0;
  // 4 m up at 10 m: about 22 degrees above the horizontal; the turn ends within 8 of it.
  rig.controller->RotateVerticalTo({0.0f, 1.6f + 4.0f, 10.0f}, [&] { ++done; });
  Frames(200);
  EXPECT_EQ(done, 1);
  EXPECT_LT(Pitch(), -13.0f) << "looks up toward the point";
  EXPECT_GT(Pitch(), -22.0f);
  EXPECT_NEAR(rig.player->transform().localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(LookTest, TheOptionsSensitivitySetsTheLookSpeed) {
  Load();
  game::OptionsEvents::OnSensitivityChanged().Invoke(0.5f);
  EXPECT_FLOAT_EQ(rig.rotate->_rotationSpeed, 5.0f);
}

class HandsTest : public PlayerSceneTest {};

TEST_F(HandsTest, TheLampHandLingersForAMomentAfterTheLampGoesOff) {
  Load();
  EXPECT_FALSE(rig.leftHand->activeSelf());
  EXPECT_FALSE(rig.lamp->activeSelf());
  std::vector<bool> events;
  rig.hands->OnLampStateChanged.Subscribe([&](bool on) { events.push_back(on); });
  rig.hands->ActivateLamp();
  EXPECT_TRUE(rig.leftHand->activeSelf());
  EXPECT_TRUE(rig.lamp->activeSelf());
  EXPECT_TRUE(rig.hands->_leftHand->GetBool("Activate"));
  rig.hands->DeactivateLamp();
  EXPECT_EQ(events, (std::vector<bool>{true, false})) << "the event is raised at once";
  EXPECT_FALSE(rig.hands->_leftHand->GetBool("Activate"));
  Frames(30);
  EXPECT_TRUE(rig.leftHand->activeSelf());
  // Switched on again within 0.6 s: the pending hide is cancelled.
  rig.hands->ActivateLamp();
  Frames(60);
  EXPECT_TRUE(rig.leftHand->activeSelf());
  rig.hands->DeactivateLamp();
  Frames(38);
  EXPECT_FALSE(rig.leftHand->activeSelf());
  EXPECT_FALSE(rig.lamp->activeSelf());
}

TEST_F(HandsTest, ThePickingHandShowsForASecondThenCallsBack) {
  Load();
  int called = 0;
  rig.hands->PickUp([&] { ++called; });
  EXPECT_TRUE(rig.rightHand->activeSelf());
  EXPECT_TRUE(rig.hands->_rightHand->IsTriggerSet("PickUp"));
  Frames(30);
  rig.hands->PickUp([&] { ++called; });  // a second pick-up restarts the timer
  Frames(50);
  EXPECT_TRUE(rig.rightHand->activeSelf());
  EXPECT_EQ(called, 0);
  Frames(15);
  EXPECT_FALSE(rig.rightHand->activeSelf());
  EXPECT_EQ(called, 1);
}

}  // namespace
