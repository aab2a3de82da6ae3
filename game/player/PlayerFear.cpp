/*
 * Runs one routine that, once per frame, compares the player with the level's enemy and feeds
 * three independent measures. The fear state moves from relaxed to afraid and back through two
 * transition states. The other two measures time how long the player is detected and how long the
 * player stays unhidden after an approach, and report to the achievements. StartCheckFear must be
 * called before any of this runs, and StopCheckFear ends it.
 */
#include "game/player/PlayerFear.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"

namespace game {

using Achievements::AchievementID;

namespace {
constexpr float kNearEnemyDistance = 3.0f;  // metres
constexpr float kLightStepsTime = 10.0f;    // seconds unhidden after coming near
}  // namespace

PlayerController* PlayerFear::Player() const { return GetComponent<PlayerController>(); }

bool PlayerFear::PlayerDead() const {
  const PlayerController* player = Player();
  return player && player->IsDead();
}

// The level's enemy, asked each time: it may be replaced or gone.
EnemyController* PlayerFear::Enemy() const { return EnemyController::Instance(); }

void PlayerFear::StartCheckFear() {
  _isFearActivated = true;
  _fearState = FearState::inRelax;
  // A second loop beside the first would run every check twice a frame.
  StopRoutine(_checkRoutine);
  _checkRoutine = StartRoutine(CheckFearEffect());
}

void PlayerFear::StopCheckFear() {
  _isFearActivated = false;
  StopRoutine(_checkRoutine);
  _fearState = FearState::inRelax;
}

// With no enemy the distance is infinite, so every "closer than" test fails without a separate
// check.
float PlayerFear::DistanceToEnemy() const {
  auto* enemy = Enemy();
  return enemy ? engine::Distance(transform().position(), enemy->transform().position()) : INFINITY;
}

bool PlayerFear::SameFloor() const {
  auto* enemy = Enemy();
  auto* player = Player();
  return enemy && player && player->InFloorCount() == enemy->InFloorCount();
}

bool PlayerFear::CheckFear() const {
  auto* enemy = Enemy();
  if (!enemy) return false;
  return (DistanceToEnemy() < _fearDistance || enemy->IsDetectPlayer()) && SameFloor();
}

// Not the plain opposite of CheckFear: an enemy that detects the player from another floor makes
// both false, and the fear state then holds. At exactly _fearDistance on the same floor both are
// false too, if the player is undetected.
bool PlayerFear::CheckRelax() const {
  auto* enemy = Enemy();
  if (!enemy) return true;
  if (DistanceToEnemy() <= _fearDistance && SameFloor()) return false;
  return !enemy->IsDetectPlayer();
}

void PlayerFear::ChangeState(FearState state) {
  _fearState = state;
  engine::Log::Info("Change state to: " + std::string(NameOf(state)));
}

void PlayerFear::FearChangeState() {
  if (_fearState == FearState::TransitionToRelax) {
    _timer += engine::Time::deltaTime();
    // The delay is a minimum. If the enemy is still near after 2 s, the state waits here until
    // CheckRelax agrees, and the timer is not restarted.
    if (_timer >= _delayBefforRelax && CheckRelax()) ChangeState(FearState::inRelax);
  } else if (_fearState == FearState::TransitionToFear) {
    ChangeState(FearState::InFear);
  }
}

void PlayerFear::CheckDetectTime() {
  auto* enemy = Enemy();
  // A dead player survives nothing more: the death screen may stay up in his sight for long.
  if (!enemy || !enemy->IsDetectPlayer() || PlayerDead()) {
    _detectTimer = 0.0f;
    return;
  }
  _detectTimer += engine::Time::deltaTime();
  auto* achievements = AchievementsSystem::Instance();
  if (!achievements || achievements->GetAchiementCompletness(AchievementID::Survivalism)) return;
  // Rounded halves go to the even neighbour (2.5 s counts as 2).
  const double seconds = std::nearbyint(static_cast<double>(_detectTimer));
  // Passes the length of the current detection so far, not the time since the last call. Anything
  // up to 0.5 s rounds to 0 and is not reported; losing sight starts the count again from zero.
  if (seconds > 0.0) achievements->ChangeCompletness(AchievementID::Survivalism, seconds);
}

// An approach within 3 m while unhidden starts the timer, and from then on distance no longer
// matters: walking away keeps it running. Hiding or dying cancels it, and a new approach must
// start from zero. Coming near at second 0 and staying out of hiding until second 10 completes the
// achievement.
void PlayerFear::CheckDistanceToEnemy() {
  auto* achievements = AchievementsSystem::Instance();
  if (achievements && achievements->GetAchiementCompletness(AchievementID::LightSteps)) return;
  auto* player = Player();
  if (PlayerDead()) {
    _nearEnemy = false;
    _hideTimer = 0.0f;
    return;
  }
  _hided = player && player->HidenObject() != nullptr;
  if (DistanceToEnemy() < kNearEnemyDistance && !_nearEnemy) {
    _hideTimer = 0.0f;
    if (_hided) {
      _nearEnemy = false;
      return;
    }
    _nearEnemy = true;
  } else {
    if (_hided) {
      _hideTimer = 0.0f;
      _nearEnemy = false;
      return;
    }
    if (!_nearEnemy) return;
  }
  _hideTimer += engine::Time::deltaTime();
  if (_hideTimer >= kLightStepsTime) {
    _nearEnemy = false;
    if (achievements) achievements->SetCompleted(AchievementID::LightSteps);
  }
}

engine::Routine PlayerFear::CheckFearEffect() {
  for (;;) {
    // FearChangeState runs later in the same pass, so TransitionToFear becomes InFear within one
    // frame, while the way back lasts at least the delay. Fear is tested only from inRelax, so a
    // new scare during TransitionToRelax does not return the state to InFear.
    if (CheckFear() && _fearState == FearState::inRelax) {
      ChangeState(FearState::TransitionToFear);
    } else if (CheckRelax() && _fearState == FearState::InFear) {
      _timer = 0.0f;
      ChangeState(FearState::TransitionToRelax);
    }
    FearChangeState();
    CheckDetectTime();
    CheckDistanceToEnemy();
    co_await engine::NextFrame();
  }
}

}  // namespace game
