/*
 * Works the linked interactable once, when the player's collider first enters and `_trackName` is
 * Player.
 */
#include "game/world/TriggerOpenDoor.h"

#include "engine/physics/Collider.h"
#include "game/world/InvolveComponent.h"

namespace game {

void TriggerOpenDoor::OnTriggerEnter(engine::Collider& other) {
  if (_trackName != TrackName::Player || !other.CompareTag(NameOf(TrackName::Player)) || _used) return;
  _used = true;
  if (auto* involve = _involveComponent.get()) involve->Involve(true, nullptr);
}

}  // namespace game
