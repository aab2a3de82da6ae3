#pragma once
// The key that presses a button, written under it for the device in hand: "E — Take" with a
// keyboard, "A" with a game controller, nothing on a touch screen (the icon says it all).
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class InputPrompt : public engine::Component {
 public:
  void LateUpdate() override;

  // What the press does now ("Take", "Hide"…); empty shows the key alone.
  void SetVerb(const LocalizatedText& verb);
  // The prompt for an action on a device: "E — Take", "A", "".
  static std::string Compose(std::string_view action, const LocalizatedText& verb, int device);

  engine::Ref<engine::Text> _text;
  std::string _action;  // "Interact", "Lamp", "Journal", "Options", "FearWard", "Inventory"
  LocalizatedText _verb;

 private:
  void Redraw();
  unsigned _deviceVersion = ~0u;
  bool _english = true;
};

}  // namespace game
