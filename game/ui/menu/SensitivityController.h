#pragma once
// The stored look sensitivity (0…1, 0.5 while nothing is stored) and its change event, which the
// player's look listens to.
#include <string_view>

#include "engine/core/Event.h"
#include "game/progress/Keys.h"

namespace game {

class SensitivityController {
 public:
  static constexpr std::string_view _sensitivityParam = keys::SensitivityVolume;

  static float SensitivityVolume();
  // Clamped to 0…1, then stored.
  static void SetSensitivityVolume(float value);
  // Stores the value and raises OnSensitivityChanged with it as it was given.
  static void SetSensitivity(float value);

  static engine::Event<float>& OnSensitivityChanged();
};

}  // namespace game
