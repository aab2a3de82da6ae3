/*
 * Casts a ray from the eye each frame and keeps references to whatever usable component it hits;
 * Interact later acts on those references. A single flag records that something is in reach, and
 * ClearReach drops the flag and references together and tells the listeners. A tap adds a second
 * ray that can take a pick-up directly, before the normal look. Found items gather in a list that
 * Interact offers to things needing a key item.
 */
#include "game/player/PlayerInteraction.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/quests/EventTrigger.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace game {

namespace {
// How close the enemy must stand to catch a player climbing out of a hiding place, metres.
constexpr float kPullOutDistance = 2.7f;
}  // namespace

engine::Transform& PlayerInteraction::Eye() const {
  auto* camera = _camera.get();
  return camera ? camera->transform() : transform();
}

void PlayerInteraction::ClearReach() {
  _pickUpComponent.reset();
  _involveComponent.reset();
  _hideComponent.reset();
  _haveInteractObject = false;
  OnInteractionLost.Invoke();
}

void PlayerInteraction::EndIteract() {
  if (_haveInteractObject) ClearReach();
}

void PlayerInteraction::AddFoundItem(ItemPtr item) {
  if (item) _foundItems.push_back(std::move(item));
}

void PlayerInteraction::Tap(const engine::Vector3& origin, const engine::Vector3& direction) {
  engine::Engine& engine = engine::Engine::Current();
  _pendingTap = engine::Ray{origin, direction};
  // Stamps the tap with the frame whose probe may use it. During frame 12 that is 12; between
  // frames, with the counter at 12, it is 13.
  _pendingTapFrame = engine.time().frameCount + (engine.inFrame() ? 0u : 1u);
}

void PlayerInteraction::Update() {
  // The tap is taken out before any early return, so one that goes unused while the player hides
  // cannot fire later.
  std::optional<engine::Ray> tap = std::exchange(_pendingTap, std::nullopt);
  if (tap && _pendingTapFrame != engine::Time::frameCount()) tap.reset();

  // While the hiding place is occupied the probe stops, which keeps _hideComponent set so that the
  // next Interact can let the player out.
  if (auto* hide = _hideComponent.get(); hide && hide->HidedSome()) return;

  if (tap) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(tap->origin, tap->direction, _distanceForInteraction, hit, _layerMask))
      if (auto* pickUp = hit.gameObject->GetComponent<PickUpComponent>()) {
        // Interact tests the pick-up first, so the tapped item wins over a door or hiding place
        // still held from the previous look.
        _pickUpComponent = engine::Ref<PickUpComponent>(pickUp);
        _haveInteractObject = true;
        OnHaveIntaraction.Invoke();
        // Tapping a pick-up takes it at once.
        if (auto* player = PlayerController::Instance()) player->Interact();
      }
  }

  const engine::Transform& eye = Eye();
  if (engine::Physics::Raycast(eye.position(), eye.forward(), _distanceForInteraction, _raycast, _layerMask)) {
    LookAt(_raycast);
  } else if (_haveInteractObject) {
    ClearReach();
  }
}

// Replaces all three references on each hit, so nothing from the previous target survives.
// OnHaveIntaraction fires on every frame the target stays in view, not just the first, so its
// listeners must tolerate repeats.
void PlayerInteraction::LookAt(const engine::RaycastHit& hit) {
  engine::GameObject& target = *hit.gameObject;
  _pickUpComponent = engine::Ref<PickUpComponent>(target.GetComponent<PickUpComponent>());
  // A door's handle or a lock's shackle belongs to the interactable above it.
  _involveComponent = engine::Ref<InvolveComponent>(target.GetComponentInParent<InvolveComponent>());
  _hideComponent = engine::Ref<HideComponent>(target.GetComponent<HideComponent>());
  if (_pickUpComponent || _involveComponent || _hideComponent) {
    _haveInteractObject = true;
    OnHaveIntaraction.Invoke();
  } else if (_haveInteractObject) {
    ClearReach();
  }
}

void PlayerInteraction::Interact() {
  if (auto* pickUp = _pickUpComponent.get()) {
    pickUp->Up();
    const ItemPtr& item = pickUp->GetItem();
    // The lamp is never kept among the found items, so it is not offered to the things that ask
    // for one.
    if (item->GetItemType() != ItemType::Lamp) _foundItems.push_back(item);
    OnPickUp.Invoke(pickUp);
    engine::Log::Info("Pick up: " + pickUp->gameObject().name());
  } else if (auto* involve = _involveComponent.get()) {
    // Offers the items in the order found and stops at the first one accepted. The decision itself
    // comes from HaveInvolvePermission, so a thing that needs no item can work with an empty list.
    for (const ItemPtr& item : _foundItems)
      if (involve->GetInvolvePermission(item)) break;
    if (involve->HaveInvolvePermission()) {
      engine::Log::Info("Involve: " + involve->gameObject().name());
      involve->Involve(true, [] {});
      OnInvolve.Invoke(involve);
    } else {
      OnNeedRequired.Invoke(involve->NecessarySpriteAnimation());
    }
  } else if (auto* hide = _hideComponent.get()) {
    if (hide->HidedSome()) {
      engine::Log::Info("Inhiding DEBUG:");
      auto* enemy = EnemyController::Instance();
      if (enemy && enemy->IsInDistanceTo(&transform(), kPullOutDistance)) {
        // Too close: the enemy pulls the player out instead, and the player stays inside.
        enemy->ButcherKillOnShelter();
      } else {
        hide->UnHide();
      }
      if (_haveInteractObject) ClearReach();
    } else {
      // Entering returns without ClearReach, because the reference is needed to leave again.
      hide->Hide(transform());
    }
    // On entering, listeners get the hiding place. On leaving, or when the enemy strikes,
    // ClearReach has already dropped the reference, so they get null.
    OnHide.Invoke(_hideComponent.get());
    return;
  }
  if (_haveInteractObject) ClearReach();
}

void PlayerInteraction::OnTriggerEnter(engine::Collider& other) {
  auto* trigger = other.GetComponent<EventTrigger>();
  // Only a volume whose track name matches this object's tag is reported. The exit handler uses
  // the same test, so enters and exits are filtered alike.
  if (!trigger || tag() != NameOf(trigger->GetTrackName())) return;
  OnEventTriggerEnter.Invoke(trigger);
  engine::Log::Info("OnEventTriggerEnter " + other.gameObject().name());
}

void PlayerInteraction::OnTriggerExit(engine::Collider& other) {
  auto* trigger = other.GetComponent<EventTrigger>();
  if (!trigger || tag() != NameOf(trigger->GetTrackName())) return;
  OnEventTriggerExit.Invoke(trigger);
  engine::Log::Info("OnEventTriggerExit " + other.gameObject().name());
}

}  // namespace game
