/*
 * Turns a simulated view toward a target in a closed loop: each frame ViewTurner gets the present
 * facing and the wanted direction, and the axes it returns are applied to the view before the next
 * call. The gains, signs and lag stay inside the simulation, so the turner can judge them only by
 * how the facing changes. The tests cover reaching the target, turning in yaw alone and noticing
 * that the axes have no effect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/automation/ViewTurner.h"

namespace automation {
namespace {

// Yaw 0 faces +z and yaw 90 faces +x; a positive pitch looks up.
engine::Vector3 Direction(float yaw, float pitch) {
  const float y = yaw * engine::Mathf::Deg2Rad, p = pitch * engine::Mathf::Deg2Rad;
  return {std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
}

// A look code the turner knows nothing about: degrees per unit of axis per frame (any sign),
// a pitch limit, and optionally a lag that carries part of the last turn into the next frame.
struct FakeLook {
  float yawGain, pitchGain, lag = 0.0f;
  float yaw = 0.0f, pitch = 0.0f, carryYaw = 0.0f;
  void Apply(engine::Vector2 axes) {
    // The old carry is used before it is replaced. With gain 5, lag 0.5 and one frame of axis 1,
    // the view turns 2.5 degrees now and 2.5 in the next frame.
    const float turn = (1.0f - lag) * yawGain * axes.x + carryYaw;
    carryYaw = lag * yawGain * axes.x;
    yaw = engine::Mathf::WrapAngle(yaw + turn);
    pitch = std::clamp(pitch + pitchGain * axes.y, -80.0f, 80.0f);
  }
  engine::Vector3 forward() const { return Direction(yaw, pitch); }
};

TEST(ViewTurner, FacesTheTargetWhateverTheLookCodesGainAndSign) {
  const FakeLook looks[] = {{3.0f, 2.0f}, {-3.0f, -2.0f}, {0.4f, 0.4f}, {40.0f, 25.0f}, {5.0f, -5.0f, 0.5f}};
  const engine::Vector3 targets[] = {Direction(170.0f, 0.0f), Direction(-95.0f, 30.0f), Direction(20.0f, -45.0f)};
  for (const FakeLook& start : looks) {
    for (const engine::Vector3& target : targets) {
      SCOPED_TRACE(testing::Message() << "gain " << start.yawGain << "/" << start.pitchGain << " lag " << start.lag
                                      << " target " << target.x << "," << target.y << "," << target.z);
      FakeLook look = start;
      ViewTurner turner;
      int frames = 0;
      // The frame limit makes a turner that never settles fail the checks below instead of looping
      // for ever.
      while (engine::Angle(look.forward(), target) > 1.0f && frames < 2000) {
        look.Apply(turner.Next(look.forward(), target));
        ++frames;
      }
      EXPECT_LE(engine::Angle(look.forward(), target), 1.0f);
      EXPECT_FALSE(turner.lookUnread());
    }
  }
}

TEST(ViewTurner, YawOnlyLeavesTheVerticalAxisAlone) {
  FakeLook look{3.0f, 3.0f};
  ViewTurner turner(true);
  // The target is 40 degrees up, so the full angle never closes and the loop runs a fixed number
  // of frames instead.
  for (int i = 0; i < 500; ++i) {
    const engine::Vector2 axes = turner.Next(look.forward(), Direction(90.0f, 40.0f));
    EXPECT_EQ(axes.y, 0.0f);
    look.Apply(axes);
  }
  EXPECT_NEAR(look.yaw, 90.0f, 1.0f);
  EXPECT_EQ(look.pitch, 0.0f);
}

TEST(ViewTurner, ReportsALookPadThatNothingReads) {
  FakeLook deaf{0.0f, 0.0f};
  ViewTurner turner;
  int frames = 0;
  while (!turner.lookUnread() && frames < 100) {
    deaf.Apply(turner.Next(deaf.forward(), Direction(90.0f, 0.0f)));
    ++frames;
  }
  EXPECT_TRUE(turner.lookUnread());
  // The report must come early, not just before the loop's own limit.
  EXPECT_LT(frames, 20);
}

}  // namespace
}  // namespace automation
