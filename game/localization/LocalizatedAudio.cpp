/*
 * Picks a clip by the language flag, returning the member itself by reference.
 */
#include "game/localization/LocalizatedAudio.h"

#include "game/localization/Localization.h"

namespace game {

const std::shared_ptr<const engine::AudioClip>& LocalizatedAudio::Audio() const { return IsEnglish() ? _en : _ru; }

}  // namespace game
