/*
 * Picks a sprite by the language flag; the returned reference lives only as long as this object.
 */
#include "game/localization/LocalizatedSprite.h"

#include "game/localization/Localization.h"

namespace game {

const std::shared_ptr<const engine::Sprite>& LocalizatedSprite::Sprite() const { return IsEnglish() ? _imageEn : _imageRu; }

}  // namespace game
