#include "game/world/InvolveLock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/core/PlayerNoize.h"
#include "game/world/PickUpComponent.h"

namespace game {

void InvolveLock::Awake() {
  PickUpComponent* pickUp = requiredItem.get();
  Init(pickUp ? pickUp->GetItem() : nullptr);
}

void InvolveLock::Involve(bool makeNoize, Callback callback) {
  if (!HaveInvolvePermission()) return;
  engine::Log::Info("lock activated");
  OnInvolve.Invoke();
  if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetTrigger(_animationTrigger);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    if (_sound) source->PlayOneShot(_sound);
    else source->Play();
  }
  if (callback) callback();
  if (makeNoize) PlayerNoize::MakeNoize(true);
  if (removeOnOpen) StartRoutine(RemoveLater());
  OnInvoledEvent();
}

engine::Routine InvolveLock::RemoveLater() {
  co_await engine::Wait(1.0);
  engine::Destroy(this);
}

}  // namespace game
