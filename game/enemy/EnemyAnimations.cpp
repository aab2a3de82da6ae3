/*
 * Turns the enemy's states into animator parameters: two bools hold the lasting pose and triggers
 * fire single actions. Without an animator the parameter calls do nothing, yet Attack still runs
 * its callback.
 */
#include "game/enemy/EnemyAnimations.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void EnemyAnimations::Awake() {
  _animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
}

void EnemyAnimations::SetBool(const char* name, bool value) {
  if (_animator) _animator->SetBool(name, value);
}

void EnemyAnimations::SetTrigger(const char* name) {
  if (_animator) _animator->SetTrigger(name);
}

void EnemyAnimations::Patrolling() {
  SetBool("Patroling", true);
  SetBool("Run", false);
}

void EnemyAnimations::Run() {
  SetBool("Patroling", false);
  SetBool("Run", true);
}

void EnemyAnimations::Idle() {
  SetBool("Patroling", false);
  SetBool("Run", false);
}

void EnemyAnimations::GetOutOfLocker() {
  SetTrigger("GetOutOfLocker");
  Idle();
}

void EnemyAnimations::GetOutOfBad() {
  SetTrigger("GetOutOfBad");
  Idle();
}

void EnemyAnimations::HitTrap() {
  // LeaveTrap() leaves this bool true, so it is cleared before the trigger; otherwise the next
  // trap would start with the way out already set.
  SetBool("LeaveTrap", false);
  SetTrigger("HitTrap");
  Idle();
}

void EnemyAnimations::LeaveTrap() {
  SetBool("LeaveTrap", true);
  Idle();
}

void EnemyAnimations::Angry() { SetTrigger("Angry"); }

void EnemyAnimations::Attack(std::function<void()> onAttacked) {
  // The integer range excludes its upper bound: the draw is 0 or 1.
  _lastAttack = engine::Random::Range(0, 2) == 0 ? "AttackBackhand" : "AttackDownward";
  SetTrigger(_lastAttack);
  if (onAttacked) StartRoutine(Landing(std::move(onAttacked)));
}

engine::Routine EnemyAnimations::Landing(std::function<void()> onAttacked) {
  // The blow is timed by this constant, not by the clip, so a changed attack clip needs a changed
  // kAttackLanding.
  co_await engine::Wait(kAttackLanding);
  onAttacked();
}

}  // namespace game
