#pragma once
// The player's hands and camera: the lamp in the left hand, pick-ups with the right, and the
// camera's death animation. A hand is hidden a moment after its animation ends, unless it is
// needed again before that.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class PlayerAnimations : public engine::Component {
 public:
  void Awake() override;

  void SwitchLampState();
  void ActivateLamp();
  void DeactivateLamp();
  void PickUp(std::function<void()> callback = nullptr);
  void Death(float delay);

  bool LampActive() const { return _lampActive; }
  engine::GameObject* Lamp() const { return _lamp.get(); }

  engine::Event<bool> OnLampStateChanged;

  // Scene references.
  engine::Ref<engine::GameObject> _lamp;
  engine::Ref<engine::Animator> _leftHand;
  engine::Ref<engine::Animator> _rightHand;
  engine::Ref<engine::Animator> _cameraAnimator;

 private:
  engine::Routine HideLampHand();
  engine::Routine HidePickUpHand(std::function<void()> callback);
  engine::Routine DeathAfter(float delay);
  static void Show(engine::Component* part, bool shown);

  bool _lampActive = false;
  engine::RoutineHandle _lampTimer;
  engine::RoutineHandle _pickUpTimer;
};

// Relays three animation events of scripted scenes to whoever listens.
class PlayerAnimationEvent : public engine::Component {
 public:
  void Awake() override;

  void PlayerEndWayToTable() { OnPlayerEndWayToTable.Invoke(); }
  void HalfWayToTableInOffice() { OnHalfWayToTableInOffice.Invoke(); }
  void FallFromBalkonyEnd() { OnFallFromBalkonyEnd.Invoke(); }

  engine::Event<> OnPlayerEndWayToTable;
  engine::Event<> OnHalfWayToTableInOffice;
  engine::Event<> OnFallFromBalkonyEnd;
};

}  // namespace game
