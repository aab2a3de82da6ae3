#pragma once
// Gives a text the font of the current language (some fonts lack Cyrillic letters) and follows
// every language change while enabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"

namespace game {

class FontLocalizationUpdate : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LocalizationUpdate();

  engine::Ref<engine::Text> _thisText;
  std::shared_ptr<const engine::Font> _fontEn;
  std::shared_ptr<const engine::Font> _fontRu;
};

}  // namespace game
