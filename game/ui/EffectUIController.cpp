/*
 * Drives the camera's screen effects from two independent routines, one moving eyeLid and one
 * swinging the noise intensity. Each has its own handle, and starting an effect again stops its
 * earlier routine first, so that two never write the same value.
 */
#include "game/ui/EffectUIController.h"

#include "engine/core/Time.h"

namespace game {

void EffectUIController::Awake() {
  Show();
  if (auto* effects = _noiseAndGrain.get()) effects->noiseAndGrainEnabled = false;
}

void EffectUIController::Show() {
  if (auto* screen = _screen.get()) screen->SetActive(true);
}

void EffectUIController::Hide() {
  if (auto* screen = _screen.get()) screen->SetActive(false);
}

void EffectUIController::EyeAnim(bool sleep, float speed, float delay) {
  if (auto* eyes = _eyeAnimator.get()) eyes->speed = speed;
  StopRoutine(_eyeRoutine);
  _eyeRoutine = StartRoutine(EyeAfter(sleep, speed, delay));
}

engine::Routine EffectUIController::EyeAfter(bool sleep, float speed, float delay) {
  co_await engine::Wait(delay);
  if (auto* eyes = _eyeAnimator.get()) eyes->SetTrigger(sleep ? "Sleep" : "UnSleep");
  const float target = sleep ? 1.0f : 0.0f;
  for (;;) {
    // Fetched anew each frame, as the effects may go away while the routine waits.
    auto* effects = _noiseAndGrain.get();
    if (!effects) co_return;
    // The floor of 0.01 guarantees progress: a speed of 0 still closes open lids, in 100 seconds,
    // while 0.5 takes 2.
    effects->eyeLid = engine::Mathf::MoveTowards(effects->eyeLid, target, std::max(speed, 0.01f) * engine::Time::deltaTime());
    // An exact comparison is enough because MoveTowards ends on the target.
    if (effects->eyeLid == target) co_return;
    co_await engine::NextFrame();
  }
}

void EffectUIController::StartFearEffect() {
  StopRoutine(_fearEffectCorutine);
  if (auto* effects = _noiseAndGrain.get()) {
    effects->noiseAndGrainEnabled = true;
    effects->generalIntensity = 0.0f;
  }
  _fearEffectCorutine = StartRoutine(FearNoise());
}

void EffectUIController::StopFearEffect() {
  StopRoutine(_fearEffectCorutine);
  if (auto* effects = _noiseAndGrain.get()) {
    effects->generalIntensity = 0.0f;
    effects->noiseAndGrainEnabled = false;
  }
}

// The noise swings between about -6 and 6, one full swing every 2 seconds.
engine::Routine EffectUIController::FearNoise() {
  float direction = 1.0f;
  for (;;) {
    auto* effects = _noiseAndGrain.get();
    if (!effects) co_return;
    effects->generalIntensity += 12.0f * engine::Time::deltaTime() * direction;
    // The direction is set, not flipped: a value still beyond the limit after a short frame would
    // otherwise turn outward again.
    if (effects->generalIntensity >= 6.0f) direction = -1.0f;
    if (effects->generalIntensity <= -6.0f) direction = 1.0f;
    co_await engine::NextFrame();
  }
}

}  // namespace game
