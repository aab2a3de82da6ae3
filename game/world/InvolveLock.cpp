/*
 * Plays a lock's opening in two steps. Involve triggers the animation and sound and starts the
 * timed removal of the component; FallOff, which a door calls next, turns off the colliders and
 * starts Drop if there is no animator. A main door calls Involve alone.
 */
#include "game/world/InvolveLock.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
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

void InvolveLock::FallOff() {
  for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  // With an animator, the trigger set in Involve handles the fall, so the coded drop is left to
  // locks without one.
  if (!GetComponentInChildren<engine::Animator>()) StartRoutine(Drop());
}

engine::Routine InvolveLock::Drop() {
  // From where it hangs down to the floor the door stands on, turning over as it goes.
  constexpr float kSeconds = 0.45f;
  constexpr float kRestHeight = 0.04f;
  const engine::Vector3 from = transform().localPosition();
  const engine::Quaternion turnedFrom = transform().localRotation();
  engine::Vector3 to = from;
  to.y = kRestHeight;
  for (float t = 0.0f; t < kSeconds;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // Squaring s makes the fall speed up: at 0.225 seconds s is 0.5, so the lock has dropped a
    // quarter of the way but turned 40 of 80 degrees. The clamp makes the last frame end exactly
    // at the target.
    const float s = std::min(1.0f, t / kSeconds);
    transform().SetLocalPosition(engine::Lerp(from, to, s * s));
    transform().SetLocalRotation(turnedFrom * engine::Quat::Euler(0.0f, 0.0f, 80.0f * s));
  }
}

engine::Routine InvolveLock::RemoveLater() {
  co_await engine::Wait(1.0);
  // Destroys the component, not its object, which empties the door's reference and makes HaveLock
  // false. Drop needs only 0.45 seconds, so it has time to finish first.
  engine::Destroy(this);
}

}  // namespace game
