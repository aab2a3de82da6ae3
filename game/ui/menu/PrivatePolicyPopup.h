#pragma once
// The privacy notice of the main menu, shown until the player accepts it. Accepting stores the
// acceptance; closing it another way only hides it, so it returns on the next visit to the menu.
// Either way the player's consent goes to the (switched-off) advertising service.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class PrivatePolicyPopup : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  // Accept.
  void ClosePopup();
  // Close without storing the acceptance.
  void ClosePopupDefault();
  bool IsShown() const { return gameObject().activeSelf(); }

  engine::Ref<engine::Button> gotIt;
  // Closes without accepting (may be empty).
  engine::Ref<engine::Button> _closeBtn;

 private:
  static void GiveConsent();
};

// A button that opens a popup object (the privacy notice's text, say).
class PolicyBtn : public engine::Component {
 public:
  void Start() override;
  void ShowPopup();

  engine::Ref<engine::GameObject> popup;
};

}  // namespace game
