#pragma once
// Turns the real time between two drawn frames into whole game steps of a fixed length, so that
// the windowed game runs exactly the frames the headless game and the tests run. What is left
// over waits for the next frame. After a stall (a dragged window, a breakpoint) at most
// `maxStepsPerFrame` steps are run at once and the rest of the stall is dropped: the game slows
// down for a moment rather than racing to catch up.
namespace app {

class FixedStepClock {
 public:
  // `stepSeconds` > 0, `maxStepsPerFrame` >= 1.
  explicit FixedStepClock(double stepSeconds = 1.0 / 60.0, int maxStepsPerFrame = 5);

  // How many steps to run for `realSeconds` more of real time (negative counts as 0).
  int Advance(double realSeconds);

  double stepSeconds() const { return step_; }
  // Real time waiting for its step, seconds (less than one step).
  double pending() const { return pending_; }

 private:
  double step_;
  int maxSteps_;
  double pending_ = 0.0;
};

}  // namespace app
