/*
 * Closes the popup from its button; the _wired flag keeps a repeated Start from subscribing twice.
 */
#include "game/ui/menu/FearWardFirstPopup.h"

namespace game {

void FearWardFirstPopup::Start() {
  if (auto* b = gotItBtn.get(); b && !_wired) {
    b->onClick.Subscribe([this] { GotIt(); }, this);
    _wired = true;
  }
}

void FearWardFirstPopup::OnDestroy() {
  if (auto* b = gotItBtn.get()) b->onClick.UnsubscribeOwner(this);
}

}  // namespace game
