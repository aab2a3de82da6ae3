#pragma once
// On the animated model: turns the walk and run clips' footstep events into the enemy's
// footstep sounds. The audio controller is the one on the object tagged "Enemy" above it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class EnemyAudioController;

class EnemyAnimationEvent : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  void LeftFoodWalk();
  void RightFoodWalk();
  void LeftFoodRun();
  void RightFoodRun();

 private:
  engine::Ref<EnemyAudioController> _audioController;
};

}  // namespace game
