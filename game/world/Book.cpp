/*
 * Chooses the page text by language on each call, so a language change needs no refresh here.
 */
#include "game/world/Book.h"

#include "game/localization/Localization.h"

namespace game {

const std::string& Book::LeftPage() const { return IsEnglish() ? _leftPageEn : _leftPageRu; }
const std::string& Book::RightPage() const { return IsEnglish() ? _rightPageEn : _rightPageRu; }

}  // namespace game
