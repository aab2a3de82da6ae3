#pragma once
// A text that shows one tip, chosen at random when it is created, in the current language.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class RandomAdvice : public engine::Component {
 public:
  void Awake() override;

  std::vector<LocalizatedText> _texts;
  // The tip shown (index into _texts), -1 before one was chosen.
  int Chosen() const { return _chosen; }

 private:
  engine::Ref<engine::Text> _text;
  int _chosen = -1;
};

}  // namespace game
