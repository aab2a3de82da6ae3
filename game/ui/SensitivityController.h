#pragma once
// The stored look sensitivity (0 to 1) and its change event. The options panel's slider sets it;
// the player's look control applies the stored value when the level starts and listens for
// changes. Subscribers belong to one engine run.
#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "game/progress/Keys.h"

namespace game {

class SensitivityController {
 public:
  static constexpr std::string_view _sensitivityParam = keys::SensitivityVolume;
  static constexpr float kDefaultSensitivity = 0.5f;

  // The stored value, or 0.5 when none is stored.
  static float SensitivityVolume();
  // Stores the value (clamped to 0…1).
  static void SetSensitivityVolume(float value);
  // Stores the value, then raises OnSensitivityChanged with the value as given.
  static void SetSensitivity(float value);

  static engine::Event<float>& OnSensitivityChanged();

 private:
  static inline engine::Event<float> _sensitivity;
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
