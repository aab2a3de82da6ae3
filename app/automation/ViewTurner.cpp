#include "app/automation/ViewTurner.h"

#include <algorithm>
#include <cmath>

namespace automation {

ViewAngles AnglesOf(const engine::Vector3& direction) {
  const engine::Vector3 d = engine::Normalized(direction);
  ViewAngles a;
  a.yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
  a.pitch = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
  return a;
}

// The look pad's axes are a finger's drag per frame (canvas units times the pad's sensitivity), not
// a deflection: a brisk swipe reaches a few dozen. Steering stays within what a finger can do.
constexpr float kMaxCommand = 40.0f;

void ViewTurner::Axis::Learn(float turned) {
  if (std::fabs(lastCommand) < 0.01f) return;
  if (std::fabs(turned) < 1e-3f) {
    const float side = lastCommand > 0.0f ? 1.0f : -1.0f;
    stillFrames = side == stillSide ? stillFrames + 1 : 1;
    stillSide = side;
    if (gain == 0.0f) {
      ++silentProbes;
      probe = std::min(1.0f, probe * 2.0f);
    }
    return;  // a limit (the pitch clamp) or a pause: nothing to learn from
  }
  stillFrames = 0;
  const float measured = turned / lastCommand;
  gain = gain == 0.0f ? measured : 0.5f * (gain + measured);
}

float ViewTurner::Axis::Command(float errorDegrees) {
  if (gain == 0.0f) {
    lastCommand = errorDegrees >= 0.0f ? probe : -probe;
  } else {
    // A little short of the whole error each frame, so a look that lags does not overshoot.
    lastCommand = std::clamp(0.6f * errorDegrees / gain, -kMaxCommand, kMaxCommand);
    // A look that refuses a step past its limit stops short of it: ease in, half as far each time
    // a nudge moved nothing, until the view rests at the limit itself.
    if (stillFrames > 0 && (errorDegrees > 0.0f) == (stillSide > 0.0f))
      lastCommand = std::ldexp(lastCommand, -std::min(stillFrames, 30));
  }
  return lastCommand;
}

engine::Vector2 ViewTurner::Next(const engine::Vector3& currentForward, const engine::Vector3& wantedForward) {
  const ViewAngles now = AnglesOf(currentForward);
  const ViewAngles wanted = AnglesOf(wantedForward);
  if (started_) {
    yaw_.Learn(engine::Mathf::WrapAngle(now.yaw - last_.yaw));
    if (!yawOnly_) pitch_.Learn(now.pitch - last_.pitch);
  }
  started_ = true;
  last_ = now;
  engine::Vector2 axes(0.0f);
  const float yawError = engine::Mathf::WrapAngle(wanted.yaw - now.yaw);
  if (std::fabs(yawError) > 0.05f) axes.x = yaw_.Command(yawError);
  else yaw_.lastCommand = 0.0f;
  if (!yawOnly_) {
    const float pitchError = wanted.pitch - now.pitch;
    if (std::fabs(pitchError) > 0.05f) axes.y = pitch_.Command(pitchError);
    else pitch_.lastCommand = 0.0f;
  }
  return axes;
}

}  // namespace automation
