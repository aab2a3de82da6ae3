/*
 * Keeps the look sensitivity in the preferences and announces changes through one static event.
 * Reads go straight to the store, so no cached value can fall out of step with it.
 */
#include "game/ui/SensitivityController.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"
#include "game/core/EngineGeneration.h"

namespace game {

float SensitivityController::SensitivityVolume() {
  return engine::Prefs::GetFloat(_sensitivityParam, kDefaultSensitivity);
}

void SensitivityController::SetSensitivityVolume(float value) {
  engine::Prefs::SetFloat(_sensitivityParam, std::clamp(value, 0.0f, 1.0f));
}

void SensitivityController::SetSensitivity(float value) {
  SetSensitivityVolume(value);
  OnSensitivityChanged().Invoke(value);
}

engine::Event<float>& SensitivityController::OnSensitivityChanged() {
  // The event is static and outlives an engine run. The first access in a new generation drops the
  // subscribers left from the previous one, before anyone can subscribe or invoke.
  if (CurrentEngineGeneration() != _generation) {
    _generation = CurrentEngineGeneration();
    _sensitivity.Clear();
  }
  return _sensitivity;
}

}  // namespace game
