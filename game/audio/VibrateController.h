#pragma once
// The vibration option ("Vibrate": on unless stored as "OFF") and the one place that asks the
// device to vibrate: noisy interactions and deaths.
namespace game {

class VibrateController {
 public:
  static bool VibrateEnable();
  static void SetVibrateEnable(bool enable);
  // Vibrates once when the option is on.
  static void Vibrate();
};

}  // namespace game
