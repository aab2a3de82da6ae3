/*
 * Repeats a fade out and a fade in until stopped. Play ends a running cycle before starting a new
 * one, so cycles never overlap.
 */
#include "game/ui/FadeAnimation.h"

#include "engine/core/GameObject.h"

namespace game {

void FadeAnimation::Awake() {
  auto* fade = GetComponent<FadeImage>();
  if (!fade) fade = gameObject().AddComponent<FadeImage>();
  _fadeImage = engine::Ref<FadeImage>(fade);
}

void FadeAnimation::Play() {
  if (!gameObject().activeInHierarchy()) return;
  _stop = false;
  StopAllRoutines();
  StartRoutine(Cycle());
}

void FadeAnimation::Stop() {
  _stop = true;
  if (auto* fade = _fadeImage.get()) fade->Reset();
  StopAllRoutines();
}

engine::Routine FadeAnimation::Cycle() {
  while (!_stop) {
    auto* fade = _fadeImage.get();
    if (!fade) co_return;
    co_await fade->FadeOut(Speed, {});
    // Stop may have been called, or the image may have gone, during the fade out.
    if (_stop || !(fade = _fadeImage.get())) co_return;
    co_await fade->FadeIn(Speed, {});
  }
}

}  // namespace game
