/*
 * Feeds the clock uneven real frame times and checks how many fixed steps Advance returns.
 * Leftover time carries from call to call, so each row of the table gets a fresh clock. The second
 * test looks for drift over a long run.
 */
#include "app/FixedStepClock.h"

#include <gtest/gtest.h>

namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(FixedStepClock, RealTimeBecomesWholeStepsAndTheRestWaits) {
  struct Case {
    const char* what;
    std::vector<double> frames;  // real seconds between drawn frames
    std::vector<int> steps;      // steps each frame runs
  };
  // At 144 Hz three frames hold 20.8 ms: one 16.7 ms step runs and 4.2 ms waits, so the fifth
  // frame reaches 18.1 ms and steps again.
  const Case cases[] = {
      {"a 60 Hz display", {kStep, kStep, kStep}, {1, 1, 1}},
      {"a 144 Hz display", {1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0}, {0, 0, 1, 0, 1}},
      {"a 30 Hz display", {1 / 30.0, 1 / 30.0}, {2, 2}},
      {"a stall is cut to six steps and forgotten", {2.0, kStep}, {6, 1}},
      {"time never runs backwards", {-1.0, kStep}, {0, 1}},
  };
  for (const Case& c : cases) {
    app::FixedStepClock clock(kStep, 6);
    std::vector<int> steps;
    for (double real : c.frames) steps.push_back(clock.Advance(real));
    EXPECT_EQ(steps, c.steps) << c.what;
  }
}

TEST(FixedStepClock, AMinuteAtAnUnevenRateRunsAMinuteOfSteps) {
  app::FixedStepClock clock(kStep, 6);
  int steps = 0;
  // 7 ms and 26 ms frames in turn: 33 ms per pair, 1800 pairs.
  for (int i = 0; i < 1800; ++i) steps += clock.Advance(0.007) + clock.Advance(0.026 + 1.0 / 3000.0);
  // Each pair sums to 1/30 s, two steps; rounding may leave the last one pending.
  EXPECT_NEAR(steps, 3600, 1);
  EXPECT_LT(clock.pending(), kStep);
}

}  // namespace
