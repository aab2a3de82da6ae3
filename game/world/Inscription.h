#pragma once
// A sign in the world with words on it: it shows the picture of the current language and swaps
// it at once when the language changes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/localization/LocalizatedSprite.h"

namespace game {

class Inscription : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Scene data.
  LocalizatedSprite _localizatedSprite;

 private:
  void Show();

  engine::Ref<engine::MeshRenderer> _sprite;
  bool _subscribed = false;
};

}  // namespace game
