#pragma once
// One translucent figure of a ghost scene: shown at opacity 0, it starts its animation after a
// wait and fades in to `_fadeAlpha`; told to stop it fades out and hides.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoHelper.h"

namespace game {

class ShaderAlphaFadeing;

class Ghost : public engine::Component {
 public:
  void Awake() override;

  void SetInMotion();
  void StopMotion();
  void Disable();

  // Scene data.
  engine::Ref<ShaderAlphaFadeing> _alphaFadeing;
  std::string _animationStateName;
  float _fadeInTime = 1.0f;
  float _fadeOutTime = 1.0f;
  float _fadeAlpha = 0.6f;
  float _motionDelayTime = 0.0f;

 private:
  void SetAlpha(float alpha);
  MonoHelper _monoHelper;
  engine::RoutineHandle _motion;
  engine::RoutineHandle _fade;  // one fade at a time: a figure shown again stops fading out
};

}  // namespace game
