/*
 * Blocks a passage in Awake and, once used with permission, plays its destruction, reopens the
 * passage and schedules its own removal.
 */
#include "game/world/InvolveObstacle.h"

#include "game/world/ObstaclePassage.h"

namespace game {

void InvolveObstacle::Awake() {
  InvolveComponent::Awake();
  BlockPassage(gameObject(), true);
}

void InvolveObstacle::Involve(bool makeNoize, Callback callback) {
  if (!HaveInvolvePermission()) return;
  _monoHelper.PlayAnimation(_animationTrigger);
  _monoHelper.PlayAudio();
  if (makeNoize) _monoHelper.MakeNoize();
  if (callback) callback();
  // The player can pass at once, while the animation still has _destroyDelay seconds to play.
  _monoHelper.ColliderEnable(false);
  BlockPassage(gameObject(), false);
  engine::Destroy(&gameObject(), _destroyDelay);
  OnInvoledEvent();
}

}  // namespace game
