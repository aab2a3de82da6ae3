#pragma once
// A note pinned to a wall or lying on a desk: using it opens the note reader with its text in the
// current language. Its text can change at run time (code digits are written into it), and every
// change is passed on to whatever draws the note's surface.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"
#include "game/world/InvolveComponent.h"

namespace game {

class Note : public InvolveComponent {
 public:
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  const LocalizatedText& Text() const { return text; }
  // Stores the text and passes its current-language string on.
  void SetText(LocalizatedText value);

  engine::Event<> onUse;
  engine::Event<const std::string&> onTextChanged;

  // Scene data: the text, and the text widget on the note's surface (optional).
  LocalizatedText text;
  engine::Ref<engine::Text> _surface;

 private:
  void TextChanged();
};

}  // namespace game
