#pragma once
// Shows a text in the current language and follows every language change while enabled; a
// disabled one catches up when it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class TextLocalizationUpdate : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LocalizationUpdate();

  engine::Ref<engine::Text> _thisText;
  LocalizatedText _text;
};

}  // namespace game
