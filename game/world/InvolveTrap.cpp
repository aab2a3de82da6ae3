/*
 * Triggers an animation and a sound, then turns the collider off before the callback and
 * OnInvolved run.
 */
#include "game/world/InvolveTrap.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace game {

void InvolveTrap::Involve(bool /*makeNoize*/, Callback callback) {
  if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetTrigger(_animationTrigger);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    // A clip in _sound takes precedence; without one the source plays what it already holds.
    if (_sound) source->PlayOneShot(_sound);
    else source->Play();
  }
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  if (callback) callback();
  OnInvoledEvent();
}

}  // namespace game
