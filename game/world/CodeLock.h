#pragma once
// The keypad of a code-locked door. Digits typed on its buttons gather on its display; when the
// entry is `maxCharacters` long it is checked against the password: a match removes the
// assembled code note from the inventory and opens what the keypad guards, a mismatch raises
// OnFailure, and either way the display clears. A keypad already open answers every full entry
// with "Error" until a script re-arms it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace game {

class CodeLock : public engine::Component {
 public:
  void Start() override;

  void OnButtonClick(const std::string& textToAdd);
  void Try();
  // Removes the last character.
  void Erase();
  void Clear();

  const LocalizatedText& Password() const { return password; }
  void SetPassword(LocalizatedText value) { password = std::move(value); }
  bool IsOpen() const { return isOpen; }
  void SetIsOpen(bool open) { isOpen = open; }
  const std::string& Display() const { return _display; }

  engine::Event<> OnSuccess;
  engine::Event<> OnFailure;
  engine::Event<> OnUsingWhileOpened;
  engine::Event<> OnInput;

  // Scene data.
  engine::Ref<PickUpComponent> _FullNote;  // the assembled note that leaves the inventory
  LocalizatedText password;
  bool isOpen = false;
  int maxCharacters = 6;
  engine::Ref<engine::Text> codeText;
  // What a correct entry uses, loudly: a door (jammed until then, or not) is freed and swings open.
  std::vector<engine::Ref<InvolveComponent>> _openOnSuccess;

 private:
  void Show(std::string text);

  std::string _display;
};

}  // namespace game
