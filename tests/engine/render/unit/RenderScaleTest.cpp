/*
 * Drives RenderScale with made-up frame times and checks where the scale ends up. A report pairs a
 * drawing time with the scale it was measured at, and the next frame's cost depends on the scale
 * just chosen, so the tests close the loop a renderer would. Setting a fixed scale switches the
 * adapting off until Set is given no value.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderScale.h"

using namespace engine;

namespace {

// Feeds frames whose drawing time follows the pixel count: `fullCost` seconds at scale 1.
void Frames(RenderScale& s, float fullCost, int frames) {
  // Cost grows with the area: at scale 0.7 a frame takes 0.49 of its full cost.
  for (int i = 0; i < frames; ++i) s.Report(fullCost * s.value() * s.value(), s.value());
}

TEST(RenderScaleTest, AdaptsToTheBudgetWithinItsLimits) {
  struct Case {
    const char* what;
    float fullCost;
    float low, high;  // where the scale must settle
  };
  const float budget = RenderScale::kBudgetSeconds;
  // At twice the budget, 2 * s * s = 1 gives s = 0.707; the range lies mostly below that, so
  // settling a little under the budget passes.
  for (const Case& c : {Case{"cheap frames stay sharp", budget * 0.5f, 1.0f, 1.0f},
                        Case{"twice the budget: about 1/sqrt(2)", budget * 2.0f, 0.62f, 0.72f},
                        Case{"hopeless frames stop at the floor", budget * 10.0f, RenderScale::kAdaptiveMin, RenderScale::kAdaptiveMin}}) {
    RenderScale s;
    ASSERT_TRUE(s.adaptive());
    Frames(s, c.fullCost, 600);
    EXPECT_GE(s.value(), c.low) << c.what;
    EXPECT_LE(s.value(), c.high) << c.what;
    // Settled: another few seconds change nothing much.
    const float settled = s.value();
    Frames(s, c.fullCost, 600);
    EXPECT_NEAR(s.value(), settled, 0.03f) << c.what;
  }
}

TEST(RenderScaleTest, RecoversWhenFramesGetCheapAgain) {
  RenderScale s;
  // Three times the budget balances near 1/sqrt(3) = 0.58, well under the bound checked next.
  Frames(s, RenderScale::kBudgetSeconds * 3.0f, 300);
  ASSERT_LT(s.value(), 0.7f);
  Frames(s, RenderScale::kBudgetSeconds * 0.3f, 900);
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
}

TEST(RenderScaleTest, FixedScaleIgnoresTimesAndStaleReportsAreDropped) {
  RenderScale s;
  s.Set(0.8f);
  EXPECT_FALSE(s.adaptive());
  Frames(s, 1.0f, 100);
  EXPECT_FLOAT_EQ(s.value(), 0.8f);
  s.Set(0.2f);
  EXPECT_FLOAT_EQ(s.value(), RenderScale::kMin) << "a fixed scale may go below the adaptive floor, not below 0.5";
  s.Set(3.0f);
  EXPECT_FLOAT_EQ(s.value(), 1.0f);

  s.Set(std::nullopt);
  EXPECT_TRUE(s.adaptive());
  // Times measured at another scale (frames still in flight from before a change) say nothing.
  for (int i = 0; i < 100; ++i) s.Report(1.0f, 0.7f);
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
  for (int i = 0; i < 100; ++i) s.Report(-1.0f, 1.0f);
  EXPECT_FLOAT_EQ(s.value(), 1.0f) << "a failed measurement is no measurement";
  for (int i = 0; i < 100; ++i) s.Report(1500.0f, 1.0f);
  EXPECT_FLOAT_EQ(s.value(), 1.0f) << "nor is a frame of 25 minutes (llvmpipe's first timer answer)";
}

}  // namespace
