#pragma once
// How the difficulty tables and the tuning panel reach the player and the enemy without the
// foundation knowing those classes: each implements its interface and registers itself when it
// is created. A registration reads as absent once its component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/GameComplexity.h"

namespace game {

class IPlayerTuning {
 public:
  virtual ~IPlayerTuning() = default;
  // Walking speed, metres per second.
  virtual void ChangeSpeed(float speed) = 0;
  // Reach of the interaction probe, metres.
  virtual void ChangeInteractionDistance(float distance) = 0;
};

class IEnemyTuning {
 public:
  virtual ~IEnemyTuning() = default;
  virtual void ChangeLookAroundTime(float seconds) = 0;
  virtual void ChangePatrollingSpeed(float speed) = 0;
  virtual void ChangeSpeedToLastPosition(float speed) = 0;
  virtual void ChangeMoveToPlayerSpeed(float speed) = 0;
  virtual void ChangeDetectAngle(float degrees) = 0;
  virtual void ChangeDeadDistance(float distance) = 0;
  virtual void ChangeDistanceDetectWhenPlayerBack(float distance) = 0;
  virtual void ChangeDistanceDetect(float distance) = 0;
  virtual void ChangeDistanceDetectNoize(float distance) = 0;
  // Chance, in percent, of pulling a hiding player out. Only the difficulty table sets it.
  virtual void ChangeGetOutChance(float percent) = 0;
  // The pause between noticing the player and reacting.
  virtual void ChangeDetectTime(float seconds) = 0;
  // Unfreeze and freeze (the panel's enemy toggle).
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

namespace detail {
template <class I>
struct TuningRegistration {
  engine::Ref<engine::Component> owner;
  I* target = nullptr;
};
}  // namespace detail

class TuningTargets {
 public:
  // `component` is the player (or enemy) component that implements the interface.
  template <class T>
  static void RegisterPlayer(T* component) {
    Register(_player, component, static_cast<IPlayerTuning*>(component));
  }
  template <class T>
  static void RegisterEnemy(T* component) {
    Register(_enemy, component, static_cast<IEnemyTuning*>(component));
  }
  static IPlayerTuning* Player() { return _player.owner ? _player.target : nullptr; }
  static IEnemyTuning* Enemy() { return _enemy.owner ? _enemy.target : nullptr; }

 private:
  template <class I>
  static void Register(detail::TuningRegistration<I>& slot, engine::Component* owner, I* target) {
    slot.owner = engine::Ref<engine::Component>(owner);
    slot.target = owner ? target : nullptr;
  }

  static inline detail::TuningRegistration<IPlayerTuning> _player;
  static inline detail::TuningRegistration<IEnemyTuning> _enemy;
};

// Copies a level's values in the order the game applies them: the player takes its reach
// first, then its walking speed; the enemy takes its eleven values in table order.
void ApplyComplexity(const ComplexityTable& table, IPlayerTuning& player);
void ApplyComplexity(const ComplexityTable& table, IEnemyTuning& enemy);

}  // namespace game
