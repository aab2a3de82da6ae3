/*
 * Each press raises OnClick with the button's text, even with no keypad set, and then the command
 * decides which keypad method runs.
 */
#include "game/world/InvolveCodeLockButton.h"

#include "game/world/CodeLock.h"

namespace game {

void InvolveCodeLockButton::Involve(bool /*makeNoize*/, Callback /*callback*/) {
  const std::string& text = buttonText.ToString();
  OnClick.Invoke(text);
  CodeLock* lock = _codeLock.get();
  if (!lock) return;
  switch (_command) {
    case Command::Type: lock->OnButtonClick(text); break;
    case Command::Erase: lock->Erase(); break;
    case Command::Clear: lock->Clear(); break;
  }
}

}  // namespace game
