#pragma once
// The eye lids (falling asleep, waking, dying) and the fear noise over the whole view, drawn by
// the camera's screen effects.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/ScreenEffects.h"

namespace game {

class EffectUIController : public engine::Component {
 public:
  void Awake() override;

  void Show();
  void Hide();
  // After `delay` seconds of game time the lids close (`sleep`) or open, taking 1 / `speed`
  // seconds.
  void EyeAnim(bool sleep, float speed, float delay);
  void StartFearEffect();
  void StopFearEffect();

  bool FearEffectRunning() const { return IsRunning(_fearEffectCorutine); }

  // Scene references: the lids' animator (triggers "Sleep" and "UnSleep", may be absent), the
  // camera's effects and the object holding the effects' widgets.
  engine::Ref<engine::Animator> _eyeAnimator;
  engine::Ref<engine::ScreenEffects> _noiseAndGrain;
  engine::Ref<engine::GameObject> _screen;

 private:
  engine::Routine EyeAfter(bool sleep, float speed, float delay);
  engine::Routine FearNoise();

  engine::RoutineHandle _fearEffectCorutine;
  engine::RoutineHandle _eyeRoutine;
};

}  // namespace game
