/*
 * Checks animation clips by asking them for values at given times, with no frame loop to advance
 * anything. Curve tests hand key lists to the static Evaluate, event tests collect what lies
 * between two times, and the sampling test writes a clip onto a small object tree and reads the
 * transforms back. Since time goes in as an argument, an expected value can be worked out from the
 * keys alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(AnimationCurve, HoldsTheEndsAndInterpolatesBetweenKeys) {
  // Time 2.5 is three quarters of the way from key 1 to key 3, so x is 3 and z is -1.5. Times 0
  // and 9 lie outside the keys and take the nearest end key's value.
  const std::vector<Vector3Key> curve{{1.0f, {0, 0, 0}}, {3.0f, {4, 0, -2}}};
  struct Case {
    float time;
    Vector3 expected;
  };
  for (const Case& c : {Case{0.0f, {0, 0, 0}}, Case{1.0f, {0, 0, 0}}, Case{2.0f, {2, 0, -1}},
                        Case{2.5f, {3, 0, -1.5f}}, Case{3.0f, {4, 0, -2}}, Case{9.0f, {4, 0, -2}}}) {
    const Vector3 v = AnimationClip::Evaluate(curve, c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << "t=" << c.time;
    EXPECT_NEAR(v.z, c.expected.z, 1e-5f) << "t=" << c.time;
  }
}

TEST(AnimationCurve, RotationsSlerpAndFlagsStep) {
  const std::vector<QuaternionKey> turn{{0.0f, Quat::Euler(0, 0, 0)}, {1.0f, Quat::Euler(0, 90, 0)}};
  EXPECT_NEAR(Quat::Angle(AnimationClip::Evaluate(turn, 0.5f), Quat::Euler(0, 45, 0)), 0.0f, 0.01f);

  // A flag has no in-between value, so the latest key at or before the time decides: 0.49 still
  // reads the key at 0, while 0.5 reads its own key.
  const std::vector<BoolKey> flag{{0.0f, true}, {0.5f, false}, {0.8f, true}};
  EXPECT_TRUE(AnimationClip::Evaluate(flag, 0.49f));
  EXPECT_FALSE(AnimationClip::Evaluate(flag, 0.5f));
  EXPECT_FALSE(AnimationClip::Evaluate(flag, 0.79f));
  EXPECT_TRUE(AnimationClip::Evaluate(flag, 0.8f));
}

TEST(AnimationCurve, KeysAddedOutOfOrderAreSorted) {
  AnimationClip clip("c", 2.0f);
  clip.AddPositionKey("", 2.0f, {2, 0, 0});
  clip.AddPositionKey("", 0.0f, {0, 0, 0});
  clip.AddPositionKey("", 1.0f, {10, 0, 0});
  // Sorted, the keys read 0, 10, 2 at times 0, 1, 2, so 1.5 lies midway between 10 and 2 and gives
  // 6.
  EXPECT_NEAR(AnimationClip::Evaluate(clip.tracks()[0].position, 0.5f).x, 5.0f, 1e-5f);
  EXPECT_NEAR(AnimationClip::Evaluate(clip.tracks()[0].position, 1.5f).x, 6.0f, 1e-5f);
}

// Joins the names in the order they were collected, so one string comparison checks which events
// came, how often and in what order.
std::string Passed(const AnimationClip& clip, double from, double to, bool loop, bool includeFrom) {
  std::vector<const AnimationEvent*> out;
  clip.CollectEvents(from, to, loop, includeFrom, out);
  std::string names;
  for (const auto* e : out) names += e->functionName;
  return names;
}

TEST(AnimationEvents, EachEventIsMetOncePerPassInPlayOrder) {
  AnimationClip clip("walk", 1.0f, WrapMode::Loop);
  clip.AddEvent(0.0f, "A");
  clip.AddEvent(0.25f, "B");
  clip.AddEvent(0.75f, "C");
  clip.AddEvent(1.0f, "D");
  struct Case {
    double from, to;
    bool loop, includeFrom;
    const char* expected;
  };
  // A step covers the times after `from` up to and including `to`; includeFrom adds the start
  // itself. From 0.9 to 2.5 looping, D at 1.0 and A of the new loop share one instant, then come B
  // at 1.25, C at 1.75, D and A again at 2.0, and B at 2.25.
  const Case cases[] = {
      {0.0, 0.1, false, true, "A"},         // a pass's first step meets the event at its start
      {0.1, 0.2, false, false, ""},         // nothing in between
      {0.2, 0.25, false, false, "B"},       // an event exactly at the step's end counts ...
      {0.25, 0.5, false, false, ""},        // ... and not again at the next step's start
      {0.1, 0.9, false, false, "BC"},       // a long frame skips over two: both fire
      {0.9, 3.0, false, false, "D"},        // a clamped clip stops at its end
      {3.0, 4.0, false, false, ""},         // and holds there without repeating
      {0.9, 2.5, true, false, "DABCDAB"},   // a looping one meets them again on every loop
      {0.9, 0.1, false, false, "CB"},       // backwards: in reverse order
      {1.0, 0.0, false, true, "DCBA"},      // a backward pass from the end includes both ends
      {0.5, -0.5, true, false, "BADC"},     // and wraps under zero when looping
  };
  for (const Case& c : cases)
    EXPECT_EQ(Passed(clip, c.from, c.to, c.loop, c.includeFrom), c.expected)
        << c.from << " -> " << c.to << (c.loop ? " looping" : "");
}

class ClipSampleTest : public testing_support::EngineTest {};

TEST_F(ClipSampleTest, TracksPoseTheObjectAndItsDescendantsByPath) {
  GameObject* root = GameObject::Create("Body");
  GameObject* arm = GameObject::Create("Arm", &root->transform());
  GameObject* hand = GameObject::Create("Hand", &arm->transform());
  GameObject* lamp = GameObject::Create("Lamp", &hand->transform());

  AnimationClip clip("reach", 1.0f);
  clip.AddPositionKey("", 0.0f, {0, 0, 0});
  clip.AddPositionKey("", 1.0f, {0, 2, 0});
  clip.AddEulerKey("Arm", 0.0f, {0, 0, 0});
  clip.AddEulerKey("Arm", 1.0f, {90, 0, 0});
  // With a single key at 1.0, earlier times take its value too, so the scale is already 2 at 0.5.
  clip.AddScaleKey("Arm/Hand", 1.0f, {2, 2, 2});
  clip.AddActiveKey("Arm/Hand/Lamp", 0.0f, true);
  clip.AddActiveKey("Arm/Hand/Lamp", 0.6f, false);
  clip.AddPositionKey("Arm/Missing", 0.0f, {5, 5, 5});  // skipped, not an error

  clip.Sample(*root, 0.5f);
  EXPECT_NEAR(root->transform().localPosition().y, 1.0f, 1e-5f);
  EXPECT_NEAR(Quat::Angle(arm->transform().localRotation(), Quat::Euler(45, 0, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(hand->transform().localScale().x, 2.0f, 1e-5f);
  EXPECT_TRUE(lamp->activeSelf());

  clip.Sample(*root, 5.0f);  // clamped to the end
  EXPECT_NEAR(root->transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_FALSE(lamp->activeSelf()) << "an inactive child is still found and driven";
  clip.Sample(*root, 0.0f);
  EXPECT_TRUE(lamp->activeSelf());
}

}  // namespace
