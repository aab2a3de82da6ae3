#include "game/world/PickUpComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/IdFactory.h"

namespace game {

void PickUpComponent::Awake() { _item->Init(IdFactory::RandomString(), &gameObject()); }

void PickUpComponent::Up() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  StopAllRoutines();
  _hideRoutine = StartRoutine(HideAfterPickUp());
  OnPickuped.Invoke();
}

engine::Routine PickUpComponent::HideAfterPickUp() {
  co_await engine::Wait(0.4);
  // The collider is back on for when a script shows the object again.
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(true);
  gameObject().SetActive(false);
}

}  // namespace game
