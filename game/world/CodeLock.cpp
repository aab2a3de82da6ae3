/*
 * Button presses build up an entry in _display, and Show copies each change to the text widget if
 * there is one. OnButtonClick calls Try by itself once the entry is full, so no confirming key is
 * needed. Try then raises the event that fits the lock's state and the entry.
 */
#include "game/world/CodeLock.h"

#include <algorithm>


#include "game/ui/UIController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/InvolveDoor.h"
#include "game/world/PickUpComponent.h"

namespace game {

void CodeLock::Start() { Show({}); }

void CodeLock::Show(std::string text) {
  _display = std::move(text);
  if (auto* widget = codeText.get()) widget->text = _display;
}

void CodeLock::OnButtonClick(const std::string& textToAdd) {
  OnInput.Invoke();
  std::string entry = _display + textToAdd;
  const auto limit = static_cast<std::size_t>(std::max(maxCharacters, 0));
  // Anything past the limit is dropped: with a limit of 4, "123" plus "45" becomes "1234" and is
  // checked at once.
  if (entry.size() > limit) entry.resize(limit);
  Show(std::move(entry));
  if (_display.size() == limit) Try();
}

void CodeLock::Try() {
  if (isOpen) {
    OnUsingWhileOpened.Invoke();
    Show("Error");
    return;
  }
  if (_display == password.ToString()) {
    auto* ui = UIController::Instance();
    if (PickUpComponent* note = _FullNote.get(); note && ui) ui->DellInventoryItem(note->GetItem());
    OnSuccess.Invoke();
    for (const auto& target : _openOnSuccess) {
      InvolveComponent* involve = target.get();
      if (!involve) continue;
      // A door held shut until its code is typed is freed first.
      if (auto* door = dynamic_cast<InvolveDoor*>(involve)) door->Wedge();
      involve->Involve(true, nullptr);
    }
    // Set after OnSuccess and the targets have run, so their handlers still see the keypad as not
    // open.
    isOpen = true;
  } else {
    OnFailure.Invoke();
  }
  Show({});
}

void CodeLock::Erase() {
  if (!_display.empty()) {
    std::string shorter = _display;
    shorter.pop_back();
    Show(std::move(shorter));
  }
}

void CodeLock::Clear() {
  if (!_display.empty()) Show({});
}

}  // namespace game
