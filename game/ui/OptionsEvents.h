#pragma once
// The look-sensitivity choice of the options panel, raised with the slider's value; the player's
// look control listens. Subscribers belong to one engine run.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/EngineGeneration.h"

namespace game {

class OptionsEvents {
 public:
  static engine::Event<float>& OnSensitivityChanged() {
    if (CurrentEngineGeneration() != _generation) {
      _generation = CurrentEngineGeneration();
      _sensitivity.Clear();
    }
    return _sensitivity;
  }

 private:
  static inline engine::Event<float> _sensitivity;
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
