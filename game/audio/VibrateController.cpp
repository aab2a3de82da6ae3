/*
 * Keeps no state of its own: the option is read from the settings on each call, so a change
 * applies to the very next vibration.
 */
#include "game/audio/VibrateController.h"

#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

bool VibrateController::VibrateEnable() {
  // A missing key is tested first, so vibration is on before the player has chosen anything.
  return !engine::Prefs::HasKey(keys::Vibrate) || engine::Prefs::GetString(keys::Vibrate) == keys::OptionOn;
}

void VibrateController::SetVibrateEnable(bool enable) {
  engine::Prefs::SetString(keys::Vibrate, enable ? keys::OptionOn : keys::OptionOff);
}

void VibrateController::Vibrate() {
  if (VibrateEnable()) engine::Device::Vibrate();
}

}  // namespace game
