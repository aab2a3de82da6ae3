/*
 * Receives the four footstep messages and passes them to the enemy's audio controller. Awake binds
 * the message names and Start looks up the controller; while there is none, a step is silent.
 */
#include "game/enemy/EnemyAnimationEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/Enums.h"
#include "game/enemy/EnemyAudioController.h"

namespace game {

void EnemyAnimationEvent::Awake() {
  // Messages are matched by these strings, so a changed spelling must be changed in the clips'
  // events too.
  OnMessage("LeftFoodWalk", [this](const engine::MessageArg&) { LeftFoodWalk(); });
  OnMessage("RightFoodWalk", [this](const engine::MessageArg&) { RightFoodWalk(); });
  OnMessage("LeftFoodRun", [this](const engine::MessageArg&) { LeftFoodRun(); });
  OnMessage("RightFoodRun", [this](const engine::MessageArg&) { RightFoodRun(); });
}

void EnemyAnimationEvent::Start() {
  for (engine::Transform* t = &transform(); t; t = t->parent()) {
    // The search begins at this object and ends at the first tagged one, even if that has no audio
    // controller.
    if (t->gameObject().CompareTag(NameOf(TrackName::Enemy))) {
      _audioController = engine::Ref<EnemyAudioController>(t->gameObject().GetComponent<EnemyAudioController>());
      break;
    }
  }
}

void EnemyAnimationEvent::LeftFoodWalk() {
  if (_audioController) _audioController->FootStepWalk();
}

void EnemyAnimationEvent::RightFoodWalk() {
  if (_audioController) _audioController->FootStepWalk();
}

void EnemyAnimationEvent::LeftFoodRun() {
  if (_audioController) _audioController->FootStepRun();
}

void EnemyAnimationEvent::RightFoodRun() {
  if (_audioController) _audioController->FootStepRun();
  engine::Log::Info("fix butcher footstep");
}

}  // namespace game
