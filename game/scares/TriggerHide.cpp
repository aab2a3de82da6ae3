/*
 * Plays a scare as a chain of delays after the player enters. The turn starts at once, the door
 * and the bang follow at 0.35 seconds, the door's speed returns to 1 at 0.85, and the ghost scene
 * starts at 2.35.
 */
#include "game/scares/TriggerHide.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Enums.h"
#include "game/player/PlayerController.h"
#include "game/scares/GhostSceneController.h"
#include "game/world/InvolveDoor.h"

namespace game {

void TriggerHide::Awake() { _monoHelper.Init(gameObject()); }

void TriggerHide::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(NameOf(TrackName::Player))) Play();
}

void TriggerHide::Play() {
  if (_playOnce && _played) return;
  // Set before the delays start, so with `_playOnce` walking in again during the sequence does not
  // start a second one.
  _played = true;
  if (auto* player = PlayerController::Instance())
    if (engine::GameObject* target = _target.get()) player->RotateTo(target->transform().position(), [] {});
  StartRoutine(MonoHelper::Delay(
      [this] {
        if (InvolveDoor* door = _door.get()) {
          // The speed is raised before Involve so that it is in place when the door starts to
          // move.
          door->ChangeSpeed(3.0f);
          door->Involve(false, nullptr);
        }
        _monoHelper.PlayAudio(_audioClip);
        StartRoutine(MonoHelper::Delay(
            [this] {
              if (InvolveDoor* door = _door.get()) door->ChangeSpeed(1.0f);
            },
            0.5f));
        StartRoutine(MonoHelper::Delay(
            [this] {
              if (GhostSceneController* scene = _ghostScene.get()) scene->Play();
            },
            2.0f));
      },
      0.35f));
}

}  // namespace game
