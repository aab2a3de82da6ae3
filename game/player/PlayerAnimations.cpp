/*
 * Shows and hides the hands around their animations and tells listeners when the lamp changes.
 * Each hand has one timer that hides it after its clip; a new use of the hand stops that timer
 * first, or the old one would hide the hand in the middle of the new animation. `_lampActive`
 * follows the request at once, while the lamp object stays visible until the hand has gone down.
 */
#include "game/player/PlayerAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void PlayerAnimations::Show(engine::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

// Sets the starting state directly, without raising OnLampStateChanged.
void PlayerAnimations::Awake() {
  if (auto* lamp = _lamp.get()) lamp->SetActive(false);
  Show(_leftHand.get(), false);
  Show(_rightHand.get(), false);
  _lampActive = false;
}

void PlayerAnimations::SwitchLampState() {
  if (_lampActive)
    DeactivateLamp();
  else
    ActivateLamp();
}

void PlayerAnimations::ActivateLamp() {
  StopRoutine(_lampTimer);
  // Set before the event, so that listeners asking LampActive() already get the new state.
  _lampActive = true;
  Show(_leftHand.get(), true);
  if (auto* lamp = _lamp.get()) lamp->SetActive(true);
  if (auto* hand = _leftHand.get()) hand->SetBool("Activate", true);
  OnLampStateChanged.Invoke(true);
}

// Does not ask whether the lamp is on: PlayerController::Hide calls it either way, and listeners
// get false each time.
void PlayerAnimations::DeactivateLamp() {
  StopRoutine(_lampTimer);
  _lampActive = false;
  if (auto* hand = _leftHand.get()) hand->SetBool("Activate", false);
  _lampTimer = StartRoutine(HideLampHand());
  OnLampStateChanged.Invoke(false);
}

engine::Routine PlayerAnimations::HideLampHand() {
  // Leaves the lowering animation 0.6 s before the hand and lamp vanish.
  co_await engine::Wait(0.6);
  Show(_leftHand.get(), false);
  if (auto* lamp = _lamp.get()) lamp->SetActive(false);
}

void PlayerAnimations::PickUp(std::function<void()> callback) {
  // A pick-up within a second of the last one also drops the earlier callback, as that is called
  // at the end of the stopped routine.
  StopRoutine(_pickUpTimer);
  Show(_rightHand.get(), true);
  if (auto* hand = _rightHand.get()) hand->SetTrigger("PickUp");
  _pickUpTimer = StartRoutine(HidePickUpHand(std::move(callback)));
}

engine::Routine PlayerAnimations::HidePickUpHand(std::function<void()> callback) {
  co_await engine::Wait(1.0);
  Show(_rightHand.get(), false);
  if (callback) callback();
}

// The handle is not kept, so a death animation once requested cannot be called off from here.
void PlayerAnimations::Death(float delay) { StartRoutine(DeathAfter(delay)); }

engine::Routine PlayerAnimations::DeathAfter(float delay) {
  co_await engine::Wait(delay);
  if (auto* camera = _cameraAnimator.get()) camera->SetTrigger("Death");
}

void PlayerAnimationEvent::Awake() {
  // The scripted scenes' clips name these handlers in their events.
  OnMessage("PlayerEndWayToTable", [this](const engine::MessageArg&) { PlayerEndWayToTable(); });
  OnMessage("HalfWayToTableInOffice", [this](const engine::MessageArg&) { HalfWayToTableInOffice(); });
  OnMessage("FallFromBalkonyEnd", [this](const engine::MessageArg&) { FallFromBalkonyEnd(); });
}

}  // namespace game
