/*
 * Ties two player events to this component's lifetime. Picking up a lamp calls FindLamp, and the
 * lamp-found event shows a help line in the current language. Both subscriptions name this
 * component as owner, so that OnDestroy can remove them.
 */
#include "content/ArenaScript.h"

#include "game/localization/Localization.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"
#include "game/world/PickUpComponent.h"

namespace content {

void ArenaScript::Start() {
  auto* player = game::PlayerController::Instance();
  if (!player) return;
  player->OnPickUp.Subscribe(
      [](game::PickUpComponent* pickUp) {
        // Looked up again when the event fires, so the handler holds no pointer from Start.
        auto* p = game::PlayerController::Instance();
        if (p && pickUp && pickUp->GetItem()->GetItemType() == game::ItemType::Lamp) p->FindLamp();
      },
      this);
  player->OnLampFound.Subscribe(
      [] {
        if (auto* ui = game::UIController::Instance())
          ui->EnableHelp(true, 0.0f, 4.0f,
                         game::IsEnglish() ? "The lamp keeps the statue's darkness harmless: light it with the lamp button"
                                           : "Лампа делает тьму статуи безопасной: зажгите её кнопкой лампы");
      },
      this);
}

void ArenaScript::OnDestroy() {
  // The player may already be gone when the scene is taken down.
  if (auto* player = game::PlayerController::Instance()) {
    player->OnPickUp.UnsubscribeOwner(this);
    player->OnLampFound.UnsubscribeOwner(this);
  }
}

}  // namespace content
