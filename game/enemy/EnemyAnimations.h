#pragma once
// The Butcher's body language: drives the model's animation controller (found among this
// object's children) through its named bools and triggers.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class EnemyAnimations : public engine::Component {
 public:
  // Seconds from the attack trigger to the blow landing.
  static constexpr float kAttackLanding = 0.65f;

  void Awake() override;

  void Patrolling();
  void Run();
  void Idle();
  void GetOutOfLocker();
  void GetOutOfBad();
  void HitTrap();
  void LeaveTrap();
  void Angry();
  // One of the two attacks with equal odds; `onAttacked` runs when the blow lands.
  void Attack(std::function<void()> onAttacked);

  engine::Animator* AnimatorController() const { return _animator.get(); }
  // The attack trigger fired last ("AttackBackhand" or "AttackDownward"), for the state dump.
  const char* LastAttack() const { return _lastAttack; }

 private:
  engine::Routine Landing(std::function<void()> onAttacked);
  void SetBool(const char* name, bool value);
  void SetTrigger(const char* name);

  engine::Ref<engine::Animator> _animator;
  const char* _lastAttack = "";
};

}  // namespace game
