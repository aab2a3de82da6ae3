#include "app/FixedStepClock.h"

#include <algorithm>

namespace app {

namespace {
// Frame times come from a clock in nanoseconds; a step that is due but for rounding is taken.
constexpr double kRounding = 1e-7;
}  // namespace

FixedStepClock::FixedStepClock(double stepSeconds, int maxStepsPerFrame)
    : step_(stepSeconds > 0.0 ? stepSeconds : 1.0 / 60.0), maxSteps_(std::max(maxStepsPerFrame, 1)) {}

int FixedStepClock::Advance(double realSeconds) {
  pending_ += std::max(realSeconds, 0.0);
  int steps = 0;
  while (pending_ + kRounding >= step_ && steps < maxSteps_) {
    pending_ = std::max(pending_ - step_, 0.0);
    ++steps;
  }
  // Beyond the cap the stall is dropped.
  if (pending_ + kRounding >= step_) pending_ = 0.0;
  return steps;
}

}  // namespace app
