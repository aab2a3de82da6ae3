/*
 * Keeps the language flag in step with the stored setting: start-up reads it or falls back to the
 * device's language, and a change writes it before telling subscribers.
 */
#include "game/localization/Localization.h"

#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

void Localization::ChangeLanguage(bool english) {
  Prefs::SetString(keys::EnglishLocalization, english ? keys::Yes : keys::No);
  _english = english;
  OnChangeLocalization.Invoke();
}

// Looks at the device language alone; IdentifySystemLenguage gets here only when no choice is
// stored.
bool Localization::DeviceWantsRussian() {
  switch (engine::Device::systemLanguage()) {
    case engine::SystemLanguage::Russian:
    case engine::SystemLanguage::Ukrainian:
    case engine::SystemLanguage::Belarusian: return true;
    default: return false;
  }
}

void Localization::IdentifySystemLenguage() {
  if (Prefs::HasKey(keys::EnglishLocalization)) {
    // Anything stored other than Yes selects Russian.
    _english = Prefs::GetString(keys::EnglishLocalization) == keys::Yes;
    return;
  }
  _english = !DeviceWantsRussian();
}

bool IsEnglish() {
  const Localization* localization = Localization::Instance();
  return localization ? localization->English() : true;
}

}  // namespace game
