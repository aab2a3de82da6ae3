#pragma once
// The interaction probe: every frame it finds what the player looks at within reach (something to
// take, to use, or to hide in), keeps the items the player has found, carries out the interaction
// when the player presses the interact button, and reports the story trigger volumes the player
// walks through.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/world/Item.h"
#include "engine/core/GameObject.h"
#include "game/player/HideComponent.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class EventTrigger;
class HideComponent;
class InvolveComponent;
class PickUpComponent;
class SpriteAnimationController;

class PlayerInteraction : public engine::Component {
 public:
  // The probe looks before the player controller and the enemy act on the frame.
  int ExecutionOrder() const override { return -300; }

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void Interact();
  void AddFoundItem(ItemPtr item);
  void ChangeInteractionDistance(float dist) { _distanceForInteraction = dist; }
  void EndIteract();
  // A touch on the view along this ray from the camera (the input layer turns the touch point
  // into the ray); the probe of the touch's frame looks for a pick-up on it. A touch made
  // between frames belongs to the next one. A tap that frame's probe does not take (the player
  // is hidden, or the probe is switched off) is forgotten, never replayed later.
  void Tap(const engine::Vector3& origin, const engine::Vector3& direction);

  PickUpComponent* GetPickUpComponent() const { return _pickUpComponent.get(); }
  InvolveComponent* GetInvolveComponent() const { return _involveComponent.get(); }
  HideComponent* GetHideComponent() const { return _hideComponent.get(); }
  bool HaveInteractObject() const { return _haveInteractObject; }
  const std::vector<ItemPtr>& FoundItems() const { return _foundItems; }
  float DistanceForInteraction() const { return _distanceForInteraction; }

  engine::Event<InvolveComponent*> OnInvolve;
  engine::Event<PickUpComponent*> OnPickUp;
  engine::Event<HideComponent*> OnHide;
  engine::Event<EventTrigger*> OnEventTriggerEnter;
  engine::Event<EventTrigger*> OnEventTriggerExit;
  engine::Event<SpriteAnimationController*> OnNeedRequired;
  engine::Event<> OnHaveIntaraction;
  engine::Event<> OnInteractionLost;

  // Scene data: what the probe looks from and which layers its ray sees.
  engine::Ref<engine::GameObject> _camera;
  int _layerMask = engine::kDefaultRaycastLayers;
  float _distanceForInteraction = 5.0f;

 private:
  void ClearReach();
  void LookAt(const engine::RaycastHit& hit);
  engine::Transform& Eye() const;

  engine::RaycastHit _raycast;
  engine::Ref<PickUpComponent> _pickUpComponent;
  engine::Ref<InvolveComponent> _involveComponent;
  engine::Ref<HideComponent> _hideComponent;
  bool _haveInteractObject = false;
  std::vector<ItemPtr> _foundItems;
  std::optional<engine::Ray> _pendingTap;
  std::uint64_t _pendingTapFrame = 0;
};

}  // namespace game
