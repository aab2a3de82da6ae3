/*
 * Reads and writes the look sensitivity in the preferences and passes changes on through an event
 * held by OptionsEvents.
 */
#include "game/ui/menu/SensitivityController.h"

#include <algorithm>

#include "engine/store/SettingsStore.h"
#include "game/ui/OptionsEvents.h"

namespace game {

float SensitivityController::SensitivityVolume() { return engine::Prefs::GetFloat(_sensitivityParam, 0.5f); }

void SensitivityController::SetSensitivityVolume(float value) {
  engine::Prefs::SetFloat(_sensitivityParam, std::clamp(value, 0.0f, 1.0f));
}

void SensitivityController::SetSensitivity(float value) {
  // Stored first, so a listener that reads SensitivityVolume gets the new value. Given 1.2, the
  // store holds 1 while listeners receive 1.2.
  SetSensitivityVolume(value);
  OnSensitivityChanged().Invoke(value);
}

engine::Event<float>& SensitivityController::OnSensitivityChanged() { return OptionsEvents::OnSensitivityChanged(); }

}  // namespace game
