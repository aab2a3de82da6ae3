// The look pad and scripted turns, and the hands that hold the lamp and pick things up.
#include <gtest/gtest.h>

#include <optional>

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
  const float speed = rig.rotate->_rotationSpeed;
  Look(60.0f, 0.0f, 5);
  // 60 per second of axis × the look speed × (1/60 s) per frame.
  EXPECT_NEAR(rig.player->transform().localEulerAngles().y, 5.0f * speed, 0.01f);
  Look(0.0f, -60.0f, 5);
  EXPECT_NEAR(Pitch(), 5.0f * speed, 0.01f);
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
  const float step = std::fabs(GetParam().axis) * rig.rotate->_rotationSpeed / 60.0f;
  EXPECT_GT(std::fabs(pitch), 35.0f - step - 0.01f);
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

// The head turns up or down toward the point and the turn ends once its pitch is reached, even
// when the point lies well to the side of where the body faces.
TEST_F(LookTest, AHeadTurnTiltsOnlyTheCameraAndEndsWhereverThePointLies) {
  struct Case {
    const char* what;
    Vector3 point;
  };
  // Each 4 m up at 10 m: about 22 degrees above the horizontal; the turn ends within 8 of it.
  const Case cases[] = {
      {"straight ahead", {0.0f, 1.6f + 4.0f, 10.0f}},
      {"30 degrees aside", {5.0f, 1.6f + 4.0f, 8.66f}},
      {"behind the shoulder", {-9.8f, 1.6f + 4.0f, -2.0f}},
  };
  for (const Case& c : cases) {
    Load();
    int done = 0;
    rig.controller->RotateVerticalTo(c.point, [&] { ++done; });
    Frames(200);
    EXPECT_EQ(done, 1) << c.what;
    EXPECT_FALSE(rig.rotate->IsRotatingTo()) << c.what << ": the look pad is free again";
    EXPECT_LT(Pitch(), -13.0f) << c.what << ": looks up";
    EXPECT_GT(Pitch(), -22.0f) << c.what;
    EXPECT_NEAR(rig.player->transform().localEulerAngles().y, 0.0f, 0.01f) << c.what << ": the body stays";
    Restart();
  }
}

// The look speed is the sensitivity × 10: the stored one (0.5 when none) from the start, then
// every change the options make.
TEST_F(LookTest, TheStoredSensitivitySetsTheLookSpeedFromTheStartAndOnChange) {
  struct Case {
    const char* what;
    std::optional<float> stored;
    float speed;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, 5.0f},
      {"0.2 stored", 0.2f, 2.0f},
      {"out of range stored", 3.0f, 10.0f},
  };
  for (const Case& c : cases) {
    if (c.stored) engine::Prefs::SetFloat(game::keys::SensitivityVolume, *c.stored);
    Load();
    EXPECT_FLOAT_EQ(rig.rotate->_rotationSpeed, c.speed) << c.what;
    game::SensitivityController::SetSensitivity(0.8f);
    EXPECT_FLOAT_EQ(rig.rotate->_rotationSpeed, 8.0f) << c.what;
    EXPECT_FLOAT_EQ(game::SensitivityController::SensitivityVolume(), 0.8f) << c.what;
    Restart();
  }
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
