/*
 * Picks a string by the language flag and returns it uncopied.
 */
#include "game/localization/LocalizatedText.h"

#include "game/localization/Localization.h"

namespace game {

const std::string& LocalizatedText::ToString() const { return IsEnglish() ? _textEn : _textRu; }

}  // namespace game
