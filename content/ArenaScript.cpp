#include "content/ArenaScript.h"

#include "game/player/PlayerController.h"
#include "game/world/PickUpComponent.h"

namespace content {

void ArenaScript::Start() {
  if (auto* player = game::PlayerController::Instance())
    player->OnPickUp.Subscribe(
        [](game::PickUpComponent* pickUp) {
          auto* p = game::PlayerController::Instance();
          if (p && pickUp && pickUp->GetItem()->GetItemType() == game::ItemType::Lamp) p->FindLamp();
        },
        this);
}

void ArenaScript::OnDestroy() {
  if (auto* player = game::PlayerController::Instance()) player->OnPickUp.UnsubscribeOwner(this);
}

}  // namespace content
