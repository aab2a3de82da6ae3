#pragma once
// Shows the picture of the current language each time the image is shown. It does not follow a
// language change while on screen: the options panel that changes the language covers these.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizatedSprite.h"

namespace game {

class ImageLocalizateUpdate : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

  engine::Ref<engine::Image> _thisImage;
  LocalizatedSprite _localizatedSprite;
};

}  // namespace game
