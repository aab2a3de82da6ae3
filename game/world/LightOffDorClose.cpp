/*
 * Answers the player's collider with a sound, a worked door and an image that a delayed routine
 * hides again.
 */
#include "game/world/LightOffDorClose.h"

#include "engine/physics/Collider.h"
#include "game/core/Enums.h"
#include "game/world/InvolveComponent.h"

namespace game {

void LightOffDorClose::Awake() { _monoHelper.Init(gameObject()); }

void LightOffDorClose::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(NameOf(TrackName::Player))) Play();
}

void LightOffDorClose::Play() {
  if (_playOnce && _played) return;
  _played = true;
  _monoHelper.PlayAudio(_audioClip);
  if (auto* door = _door.get()) door->Involve(false, nullptr);
  if (auto* light = _light.get()) {
    light->SetActive(true);
    // The routine runs after this call has returned, so it keeps a Ref and checks it: the image
    // may be gone by then.
    engine::Ref<engine::GameObject> shown(light);
    StartRoutine(MonoHelper::Delay(
        [shown] {
          if (auto* go = shown.get()) go->SetActive(false);
        },
        2.0f));
  }
}

}  // namespace game
