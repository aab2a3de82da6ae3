#pragma once
// One button of a keypad: pressing it hands its digit (or symbol) to the keypad. A button may
// instead erase the last digit or clear the entry. Always usable, silent, and never an event of
// its own for the quests.
#include <string>

#include "engine/core/Object.h"
#include "game/localization/LocalizatedText.h"
#include "game/world/InvolveComponent.h"
#include "game/world/CodeLock.h"

namespace game {

class InvolveCodeLockButton : public InvolveComponent {
 public:
  enum class Command { Type, Erase, Clear };

  void Involve(bool makeNoize, Callback callback) override;

  engine::Event<const std::string&> OnClick;

  // Scene data: the button's text, the keypad it belongs to, and what it does there.
  LocalizatedText buttonText;
  engine::Ref<CodeLock> _codeLock;
  Command _command = Command::Type;
};

}  // namespace game
