#pragma once
// Turns the view toward a direction through the look pad's axes, the way a player's thumb does:
// it does not know how far one unit of an axis turns the view (that is the game's look code,
// with its sensitivity and limits), so it measures the turn each frame and steers by what it
// has learnt. An axis that moves nothing after a few growing nudges is reported as unread.
#include "engine/core/Math.h"

namespace automation {

// Degrees: yaw about +Y, 0 along +Z and 90 along +X; pitch positive upward.
struct ViewAngles {
  float yaw = 0.0f;
  float pitch = 0.0f;
};
ViewAngles AnglesOf(const engine::Vector3& direction);

class ViewTurner {
 public:
  // yawOnly: leave the "Y" axis alone (walking looks ahead, not up or down).
  explicit ViewTurner(bool yawOnly = false) : yawOnly_(yawOnly) {}

  // The axes ("H", "Y") to hold for the coming frame, given where the view looks now and where
  // it should. Learns from the change since the previous call.
  engine::Vector2 Next(const engine::Vector3& currentForward, const engine::Vector3& wantedForward);

  // True once "H" has been nudged to full deflection and the view never turned.
  bool lookUnread() const { return yaw_.unread(); }
  // True when the last few nudges of "Y" toward `pitchError`'s side moved nothing: the look code
  // holds the view at its vertical limit.
  bool pitchAtLimit(float pitchError) const { return pitch_.atLimit(pitchError); }

 private:
  struct Axis {
    float gain = 0.0f;   // degrees turned per unit of axis per frame; 0 while unknown
    float probe = 0.05f;
    int silentProbes = 0;
    float lastCommand = 0.0f;
    int stillFrames = 0;    // nudges in a row that moved nothing
    float stillSide = 0.0f;  // the side they pushed to (+1 or -1)
    void Learn(float turned);
    float Command(float errorDegrees);
    bool unread() const { return gain == 0.0f && silentProbes >= kSilentProbesBeforeUnread; }
    bool atLimit(float error) const {
      return stillFrames >= kStillFramesAtLimit && error * stillSide > 0.0f;
    }
    static constexpr int kSilentProbesBeforeUnread = 8;
    static constexpr int kStillFramesAtLimit = 12;
  };

  bool yawOnly_;
  bool started_ = false;
  ViewAngles last_;
  Axis yaw_, pitch_;
};

}  // namespace automation
