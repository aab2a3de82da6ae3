#pragma once
// A text on screen and the words it shows in both languages; Apply puts the current language's
// words on it.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

struct LocalizedLabel {
  engine::Ref<engine::Text> text;
  LocalizatedText words;

  void Apply() const {
    if (engine::Text* t = text.get()) t->text = words.ToString();
  }
};

}  // namespace game
