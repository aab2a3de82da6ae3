/*
 * Drives the alpha of a canvas group frame by frame on unscaled time, so a panel can fade while
 * the time scale is 0. In and Out stop the running routine before starting their own, so two fades
 * started here never write the alpha together. The group is found or added on first need,
 * whichever call comes first.
 */
#include "game/ui/FadeCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void FadeCanvas::Awake() { Group(); }

engine::CanvasGroup* FadeCanvas::Group() {
  if (!_thisCanvasGroup) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    _thisCanvasGroup = engine::Ref<engine::CanvasGroup>(group);
  }
  return _thisCanvasGroup.get();
}

void FadeCanvas::In(Callback callback) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  StopAllRoutines();
  StartRoutine(FadeIn(std::move(callback)));
}

void FadeCanvas::Out(bool disableOnFadeOut, Callback callback) {
  _disableOnFadeOut = disableOnFadeOut;
  StopAllRoutines();
  StartRoutine(FadeOut(std::move(callback)));
}

engine::Routine FadeCanvas::FadeIn(Callback callback) {
  float alpha = 0.0f;
  // With Speed 2 and frames of 0.25 s this writes 0, 0.5 and 1.0; the next step, 1.5, ends the
  // loop.
  while (alpha <= 1.0f) {
    if (auto* group = Group()) group->alpha = alpha;
    co_await engine::NextFrame();
    alpha += Speed * engine::Time::unscaledDeltaTime();
  }
  if (auto* group = Group()) group->alpha = 1.0f;
  if (callback) callback();
}

engine::Routine FadeCanvas::FadeOut(Callback callback) {
  float alpha = 1.0f;
  while (alpha >= 0.0f) {
    if (auto* group = Group()) group->alpha = alpha;
    co_await engine::NextFrame();
    alpha -= Speed * engine::Time::unscaledDeltaTime();
  }
  if (auto* group = Group()) group->alpha = 0.0f;
  // Deactivating ends this routine, so the callback goes first.
  Callback done = std::move(callback);
  // Copied before the callback runs, so a callback that changes the field cannot alter how this
  // fade ends.
  const bool disable = _disableOnFadeOut;
  if (done) done();
  if (disable) gameObject().SetActive(false);
}

}  // namespace game
