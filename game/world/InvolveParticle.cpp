/*
 * Blocks a passage until used with permission, then activates an effect object, frees the way and
 * leaves the clean-up to a coroutine.
 */
#include "game/world/InvolveParticle.h"

#include "game/world/ObstaclePassage.h"

namespace game {

void InvolveParticle::Awake() {
  InvolveComponent::Awake();
  BlockPassage(gameObject(), true);
}

void InvolveParticle::Involve(bool /*makeNoize*/, Callback callback) {
  if (!HaveInvolvePermission()) return;
  if (auto* effect = _particleSystem.get()) effect->SetActive(true);
  _monoHelper.PlayOneShotAudio(_audio);
  if (callback) callback();
  if (auto* animated = _animatedObject.get()) animated->Play();
  _monoHelper.ColliderEnable(false);
  BlockPassage(gameObject(), false);
  StartRoutine(DestroyLater());
  OnInvoledEvent();
}

engine::Routine InvolveParticle::DestroyLater() {
  co_await engine::Wait(_destroyDelay);
  // The effect is fetched from its reference after the wait, so no raw pointer is held across it.
  engine::Destroy(_particleSystem.get());
  if (_destroySelf) engine::Destroy(&gameObject());
}

}  // namespace game
