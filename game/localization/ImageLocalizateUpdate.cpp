/*
 * Awake finds the image once; each OnEnable then assigns it the sprite for the language flag at
 * that moment.
 */
#include "game/localization/ImageLocalizateUpdate.h"

namespace game {

void ImageLocalizateUpdate::Awake() { _thisImage = engine::Ref<engine::Image>(GetComponent<engine::Image>()); }

void ImageLocalizateUpdate::OnEnable() {
  if (engine::Image* image = _thisImage.get()) image->sprite = _localizatedSprite.Sprite();
}

}  // namespace game
