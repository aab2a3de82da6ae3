#pragma once
// How large the 3D view is drawn, as a fraction of the window on each side (the picture is then
// stretched to the window; the UI is always drawn at the window's own size). Fixed, or adapting:
// the renderer reports how long each frame's drawing took and the scale follows, so the frame fits
// its budget (60 frames a second) at the sharpest picture that does. No GL here.
#include <optional>

namespace engine {

class RenderScale {
 public:
  static constexpr float kMin = 0.5f;
  static constexpr float kMax = 1.0f;
  // Adapting never goes below this: softer than that reads as a fault, not as a saving.
  static constexpr float kAdaptiveMin = 0.6f;
  // The drawing time one frame may take (a little under 1/60 s, for the rest of the frame).
  static constexpr float kBudgetSeconds = 0.0135f;
  // Longer than any frame really takes: a measurement this long is a driver's mistake.
  static constexpr float kImplausibleSeconds = 1.0f;
  // Frames measured together before a change.
  static constexpr int kWindow = 12;

  // A fixed scale (clamped to kMin..kMax), or none to adapt.
  void Set(std::optional<float> fixed);
  bool adaptive() const { return !fixed_; }
  float value() const { return value_; }

  // One frame's drawing time, measured at the scale it was drawn with.
  void Report(float seconds, float drawnAt);

 private:
  std::optional<float> fixed_;
  float value_ = kMax;
  float sum_ = 0.0f;
  int count_ = 0;
};

}  // namespace engine
