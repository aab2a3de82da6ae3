#pragma once
// The one-page introduction to fear wards, shown in the main menu until the player has used one.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

class FearWardFirstPopup : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  void Show() { gameObject().SetActive(true); }
  void GotIt() { gameObject().SetActive(false); }
  bool IsShown() const { return gameObject().activeSelf(); }

  engine::Ref<engine::Button> gotItBtn;

 private:
  bool _wired = false;
};

}  // namespace game
