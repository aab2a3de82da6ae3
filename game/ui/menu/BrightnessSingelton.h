#pragma once
// The stored screen brightness (1.5 until the player picks another), applied to the main
// camera's brightness overlay when it has one.
#include "game/core/CrossSceneSingelton.h"

namespace game {

class BrightnessSingelton : public CrossSceneSingelton<BrightnessSingelton> {
 public:
  static constexpr float kDefaultBrightness = 1.5f;

  void Awake() override;

  // Stores the default on the first read.
  float BrightnessVolume();
  void SetBrightnessVolume(float value);
  // Stores the value, then sets the main camera's overlay to it (when there is such a camera).
  void SetBrightness(float value);
  // Puts the stored value on the main camera again (a scene with a new camera just started).
  void Apply();
};

}  // namespace game
