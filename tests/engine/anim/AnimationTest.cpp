/*
 * Runs the Animation component on a door with one leaf and checks time, pose and playing state
 * after a number of frames. The fixture puts the player and a creak counter on the door, while the
 * clip turns the child called Leaf. Tests fetch a clip's AnimationState by name, set its time or
 * speed, then call Play, Stop or Sample. A frame lasts 1/60 s, so 30 frames are half of the
 * one-second swing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  Counter() {
    // A clip event arrives as a message of the same name on the object that holds the Animation.
    OnMessage("Creak", [this](const MessageArg&) { ++creaks; });
  }
  int creaks = 0;
};

// A door leaf that turns from 0 to 90 degrees about Y in one second, creaking half-way.
std::shared_ptr<AnimationClip> Swing() {
  auto clip = std::make_shared<AnimationClip>("DoorSwing", 1.0f, WrapMode::Once);
  clip->AddEulerKey("Leaf", 0.0f, {0, 0, 0});
  clip->AddEulerKey("Leaf", 1.0f, {0, 90, 0});
  clip->AddEvent(0.5f, "Creak");
  return clip;
}

class AnimationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    door = GameObject::Create("OfficeDoor");
    leaf = GameObject::Create("Leaf", &door->transform());
    counter = door->AddComponent<Counter>();
    animation = door->AddComponent<Animation>();
    // Switched off before the first frame runs, or the swing would start by itself and the tests
    // would not begin from a door at rest.
    animation->playAutomatically = false;
    animation->SetClip(Swing());
    Frames(1);
  }
  float angle() const { return Quat::Angle(leaf->transform().localRotation(), Quat::identity); }

  GameObject* door = nullptr;
  GameObject* leaf = nullptr;
  Counter* counter = nullptr;
  Animation* animation = nullptr;
};

TEST_F(AnimationTest, OpensForwardsAndClosesBackwardsFromTheEnd) {
  // The reference is kept across Play and many frames, and shows the time as the player advances
  // it.
  AnimationState& swing = *animation->State("DoorSwing");
  swing.time = 0.0f;
  swing.speed = 1.0f;
  ASSERT_TRUE(animation->Play());
  EXPECT_TRUE(animation->IsPlaying());
  Frames(30);
  EXPECT_NEAR(angle(), 45.0f, 0.1f);
  EXPECT_TRUE(animation->IsPlaying("DoorSwing"));
  Frames(30);
  EXPECT_FALSE(animation->IsPlaying()) << "a clip played forwards stops at its end";
  EXPECT_NEAR(angle(), 90.0f, 0.01f);
  EXPECT_FLOAT_EQ(swing.time, 1.0f);

  swing.time = swing.length();
  // At double speed 15 frames cover half the clip, from 1.0 down to 0.5, which is 45 degrees.
  swing.speed = -2.0f;
  animation->Play();
  Frames(15);
  EXPECT_NEAR(angle(), 45.0f, 0.1f);
  EXPECT_TRUE(animation->IsPlaying());
  Frames(15);
  EXPECT_FALSE(animation->IsPlaying()) << "backwards it stops at 0";
  EXPECT_NEAR(angle(), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(swing.time, 0.0f);
  EXPECT_EQ(counter->creaks, 2) << "the half-way event fires in both directions";
}

TEST_F(AnimationTest, PlayingFromTheFarEndStartsOverAndPlayingAgainDoesNotRestart) {
  AnimationState& swing = *animation->State("DoorSwing");
  animation->Play();
  Frames(60);
  ASSERT_FALSE(animation->IsPlaying());
  animation->Play();  // forwards from the end: from the start again
  Frames(6);
  EXPECT_NEAR(swing.time, 0.1f, 1e-4f);
  // A restart here would leave the time at 0.1 after the next six frames; carrying on gives 0.2.
  animation->Play();  // already under way
  Frames(6);
  EXPECT_NEAR(swing.time, 0.2f, 1e-4f);

  // Stop rewinds to 0, so the backward play below has to jump to the far end: 1.0 less six frames
  // is 0.9.
  animation->Stop();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_FLOAT_EQ(swing.time, 0.0f);
  swing.speed = -1.0f;
  animation->Play();  // backwards from 0: from the end
  Frames(6);
  EXPECT_NEAR(swing.time, 0.9f, 1e-4f);
}

TEST_F(AnimationTest, SettingTimeAndSamplingPosesAtOnce) {
  animation->State("DoorSwing")->time = 0.25f;
  // Sample writes the pose for the time just set without starting playback: a quarter of 90
  // degrees is 22.5.
  animation->Sample();
  EXPECT_NEAR(angle(), 22.5f, 0.1f);
  EXPECT_FALSE(animation->IsPlaying());
  Frames(10);
  EXPECT_NEAR(angle(), 22.5f, 0.1f) << "a stopped clip does not move";
}

TEST_F(AnimationTest, TimeScaleZeroHoldsTheSwing) {
  animation->Play();
  Frames(12);
  Time::SetTimeScale(0.0f);
  Frames(120);
  EXPECT_TRUE(animation->IsPlaying());
  EXPECT_NEAR(animation->State("DoorSwing")->time, 0.2f, 1e-4f);
  Time::SetTimeScale(1.0f);
  // 12 frames ran before the pause, so 48 more complete the 60 of the swing; the 120 paused ones
  // add nothing.
  Frames(48);
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTest, PlaysAutomaticallyOnStartUnlessSwitchedOff) {
  GameObject* fan = GameObject::Create("Fan");
  auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, WrapMode::Loop);
  spin->AddEulerKey("", 0.0f, {0, 0, 0});
  spin->AddEulerKey("", 0.5f, {0, 180, 0});
  spin->AddEulerKey("", 1.0f, {0, 359, 0});
  auto* player = fan->AddComponent<Animation>(spin);
  auto* still = GameObject::Create("Still")->AddComponent<Animation>(spin);
  still->playAutomatically = false;  // what an interactable's helper does before the first frame
  Frames(1);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FALSE(still->IsPlaying());
  Frames(150);
  EXPECT_TRUE(player->IsPlaying()) << "a looping clip keeps playing";
  // About 2.5 s have passed and the time is wrapped into the one-second clip. The tolerance of
  // 0.02 is wider than one frame, so it does not matter whether the first frame already counts.
  EXPECT_NEAR(player->State("Spin")->time, 0.5f, 0.02f);
}

TEST_F(AnimationTest, NamedClipsPlayOneAtATimeAndClampForeverHolds) {
  auto slam = std::make_shared<AnimationClip>("Slam", 0.5f, WrapMode::ClampForever);
  slam->AddEulerKey("Leaf", 0.0f, {0, 90, 0});
  slam->AddEulerKey("Leaf", 0.5f, {0, 0, 0});
  animation->AddClip(slam);
  EXPECT_EQ(animation->clipCount(), 2u);
  animation->Play();
  Frames(10);
  ASSERT_TRUE(animation->Play("Slam"));
  EXPECT_FALSE(animation->IsPlaying("DoorSwing"));
  Frames(60);
  EXPECT_TRUE(animation->IsPlaying("Slam")) << "clamp-forever holds and counts as playing";
  EXPECT_NEAR(angle(), 0.0f, 0.01f);
  EXPECT_FALSE(animation->Play("Missing"));
  EXPECT_TRUE(animation->IsPlaying("Slam"));
}

TEST_F(AnimationTest, ACopiedDoorSwingsOnItsOwn) {
  animation->Play();
  Frames(30);
  GameObject* copy = Instantiate(*door);
  auto* copied = copy->GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsPlaying());
  // The copy was taken at 0.5 s and carries on from there, so 30 frames finish its swing. Stop
  // rewinds the original's clock but does not pose the leaf, which stays near 45 degrees.
  animation->Stop();
  Frames(30);
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_NEAR(Quat::Angle(copy->transform().Find("Leaf")->localRotation(), Quat::identity), 90.0f, 0.01f);
  EXPECT_NEAR(angle(), 45.0f, 0.2f) << "the original, stopped, stays where it was";
}

}  // namespace
