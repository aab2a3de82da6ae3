/*
 * Ties the tip's active state to the mere presence of a stored key; hiding the tip leaves that key
 * alone.
 */
#include "game/services/AdsHelp.h"

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

void AdsHelp::Show() {
  if (!engine::Prefs::HasKey(keys::UseReward)) gameObject().SetActive(true);
}

void AdsHelp::Use() { engine::Prefs::SetString(keys::UseReward, ""); }

void AdsHelp::Hide() { gameObject().SetActive(false); }

}  // namespace game
