/*
 * Hands a difficulty table to the player and the enemy, one setter call per value, through their
 * tuning interfaces, so no concrete class is needed here.
 */
#include "game/core/TuningTargets.h"

namespace game {

void ApplyComplexity(const ComplexityTable& table, IPlayerTuning& player) {
  player.ChangeInteractionDistance(table.PlayerInteractionDistance);
  player.ChangeSpeed(table.PlayerSpeed);
}

void ApplyComplexity(const ComplexityTable& table, IEnemyTuning& enemy) {
  enemy.ChangeLookAroundTime(table.LookAroundTime);
  enemy.ChangePatrollingSpeed(table.PatrollingSpeed);
  enemy.ChangeSpeedToLastPosition(table.SpeedToLastPosition);
  enemy.ChangeMoveToPlayerSpeed(table.MoveToPlayerSpeed);
  enemy.ChangeDetectAngle(table.DetectAngle);
  enemy.ChangeDeadDistance(table.DeadDistance);
  enemy.ChangeDistanceDetectWhenPlayerBack(table.DistanceDetectWhenPlayerBack);
  enemy.ChangeDistanceDetect(table.DistanceDetect);
  enemy.ChangeDistanceDetectNoize(table.DistanceDetectNoize);
  enemy.ChangeGetOutChance(table.GetOutChance);
  // The table's DetectDelay feeds ChangeDetectTime: despite the two names it is one value, the
  // pause before he reacts.
  enemy.ChangeDetectTime(table.DetectDelay);
}

}  // namespace game
