#include "game/quests/GameActions.h"

#include "engine/core/GameObject.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace game {

void GameActions::WakeAt(engine::GameObject* point, float eyeSpeed) {
  if (auto* ui = UIController::Instance()) ui->EyeAnimation(false, eyeSpeed, 0.0f);
  if (auto* player = PlayerController::Instance(); player && point) player->TeleportToPoint(point->transform());
}

void GameActions::UnsleepPlayerFirstRoom(bool deactivateEnemy) {
  _deactivateEnemy = deactivateEnemy;
  _awakening = "FirstRoom";
  WakeAt(_playerFirstRoomPoint.get(), 1.0f);
  if (auto* enemy = EnemyController::Instance(); enemy && _deactivateEnemy) {
    if (auto* point = _enemyStartCrossPoint.get()) enemy->ChangePosition(&point->transform());
    enemy->Deactivate();
  }
}

void GameActions::UnsleepMainHole() {
  _awakening = "MainHole";
  WakeAt(_playerMainHolePoint.get(), 2.0f);
}

void GameActions::UnsleepPlayerSecondRoom() {
  _awakening = "SecondRoom";
  WakeAt(_playerSecondRoomPoint.get(), 1.0f);
  if (auto* enemy = EnemyController::Instance())
    if (auto* point = _enemyStartCrossPointOnSecondUnsleep.get()) enemy->ChangePosition(&point->transform());
}

}  // namespace game
