/*
 * Keeps the ward count as an integer and the two flags as 0 or 1 in the settings store. A getter
 * refreshes its member from the store before returning it, so a value changed there by other code
 * shows at the next call.
 */
#include "game/progress/PlayerData.h"

#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

std::int32_t PlayerData::FearWardCount() {
  _fearWardCount = Prefs::GetInt(keys::FearWardCount, 0);
  return _fearWardCount;
}

void PlayerData::SetFearWardCount(std::int32_t count) {
  _fearWardCount = count;
  Prefs::SetInt(keys::FearWardCount, count);
}

bool PlayerData::FearWardUsed() {
  _fearWardUsed = Prefs::GetInt(keys::FearWardUsed, 0) == 1;
  return _fearWardUsed;
}

void PlayerData::SetFearWardUsed(bool used) {
  _fearWardUsed = used;
  Prefs::SetInt(keys::FearWardUsed, used ? 1 : 0);
}

bool PlayerData::PrivacyPolicyAccepted() {
  // With no answer stored the default 0 fails the comparison, which counts as not accepted.
  _privacyPolicyAccepted = Prefs::GetInt(keys::PrivacyPolicyAccepted, 0) == 1;
  return _privacyPolicyAccepted;
}

void PlayerData::SetPrivacyPolicyAccepted(bool accepted) {
  _privacyPolicyAccepted = accepted;
  Prefs::SetInt(keys::PrivacyPolicyAccepted, accepted ? 1 : 0);
}

}  // namespace game
