#pragma once
// The player's fear: a small state machine driven by the enemy's nearness and sight on the same
// floor (its state shows in the log), and the measures of two survival achievements: being seen
// for a long time, and staying unhidden near the enemy.
#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace game {

class EnemyController;
class PlayerController;

class PlayerFear : public engine::Component {
 public:
  // Starts the fear check; a check already running is replaced, never doubled.
  void StartCheckFear();
  void StopCheckFear();

  bool CheckFear() const;
  bool CheckRelax() const;
  void FearChangeState();
  void CheckDetectTime();
  void CheckDistanceToEnemy();

  bool IsFearActivated() const { return _isFearActivated; }
  FearState CurrentFearState() const { return _fearState; }
  float DetectTimer() const { return _detectTimer; }

  float _fearDistance = 6.0f;      // metres, same floor
  float _delayBefforRelax = 2.0f;  // seconds

 private:
  engine::Routine CheckFearEffect();
  void ChangeState(FearState state);
  float DistanceToEnemy() const;
  bool SameFloor() const;
  bool PlayerDead() const;
  PlayerController* Player() const;
  EnemyController* Enemy() const;

  float _timer = 0.0f;
  FearState _fearState = FearState::inRelax;
  bool _isFearActivated = false;
  float _detectTimer = 0.0f;
  float _hideTimer = 0.0f;
  bool _nearEnemy = false;
  bool _hided = false;
  engine::RoutineHandle _checkRoutine;
};

}  // namespace game
