/*
 * CreateDemon puts a short-lived copy of the template before the player, turned to face them, then
 * plays the voice and schedules the strike. Without a PlayerController nothing happens; without a
 * template just the sounds play.
 */
#include "game/player/DemonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/player/PlayerController.h"

namespace game {

void DemonController::CreateDemon() {
  auto* player = PlayerController::Instance();
  if (!player) return;
  const engine::Transform& body = player->transform();
  const engine::Vector3 spot = body.position() + body.forward() * kDistance;
  engine::Vector3 back = body.position() - spot;
  // Flattened so that the figure stands upright even if the player's forward tilts; a forward of
  // (0, 0, 1) gives back = (0, 0, -2.6).
  back.y = 0.0f;
  const engine::Quaternion facing = engine::Quat::Euler(engine::Quat::ToEuler(engine::Quat::LookRotation(back)));
  if (engine::GameObject* figure = _demonTemplate.get()) {
    engine::GameObject* demon = engine::Instantiate(*figure, spot - engine::Vector3(0.0f, kLowered, 0.0f), facing);
    demon->SetActive(true);
    engine::Destroy(demon, kLifetime);
    _demon = engine::Ref<engine::GameObject>(demon);
  }
  if (_voice) {
    _help.PlayOneShotAudio(_voice);
    auto hit = _hit;
    // Tested again when the delay ends, as the controller may be destroyed before the strike
    // sounds.
    engine::Ref<DemonController> self(this);
    StartRoutine(MonoHelper::Delay(
        [self, hit] {
          if (auto* demon = self.get()) demon->_help.PlayOneShotAudio(hit);
        },
        kHitDelay));
  }
}

}  // namespace game
