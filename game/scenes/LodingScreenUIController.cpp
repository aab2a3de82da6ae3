/*
 * Takes the loading screen from a frozen clock to its own removal. After the fade in, Follow polls
 * the load each frame and raises the finished event, whose listener can call Hide to bring up the
 * tap caption. Continue then restarts time, fades out and unloads the scene. The fades share
 * `_fade`, so a new one replaces the one running, while `_follow` tracks the load separately.
 */
#include "game/scenes/LodingScreenUIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/InputAxes.h"
#include "game/scenes/SimpleSceneManager.h"

namespace game {

namespace {
void SetActive(engine::Component* widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}
void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void LodingScreenUIController::Awake() {
  _fadeCanvas = GetComponent<engine::CanvasGroup>();
  if (auto* tap = _tapTxt.get()) tap->text = _tapLocalizated.ToString();
  if (auto* button = _continueBtn.get()) button->onClick.Subscribe([this] { Continue(); }, this);
  SetActive(_continueBtn.get(), false);
  SetActive(_progressBar.get(), true);
  SetActive(_tapTxt.get(), false);
  engine::Time::SetTimeScale(0.0f);
}

void LodingScreenUIController::Update() {
  const engine::Button* button = _continueBtn.get();
  // The button becomes active only when the load is done, so keys pressed earlier are ignored.
  if (button && button->gameObject().activeInHierarchy() && engine::InputAxes::Get("AnyKey") > 0.0f) Continue();
}

float LodingScreenUIController::Alpha() const {
  const engine::CanvasGroup* group = _fadeCanvas.get();
  // Without a canvas group the screen counts as fully opaque.
  return group ? group->alpha : 1.0f;
}

void LodingScreenUIController::StartFade(float from, float to, bool deactivateAtEnd, Callback done) {
  // A fade stopped here does not reach its end, so its `done` callback is not called.
  StopRoutine(_fade);
  _fade = StartRoutine(Fade(from, to, deactivateAtEnd, std::move(done)));
}

engine::Routine LodingScreenUIController::Fade(float from, float to, bool deactivateAtEnd, Callback done) {
  engine::CanvasGroup* group = _fadeCanvas.get();
  float alpha = from;
  if (group) group->alpha = alpha;
  // The exact comparison ends because min and max clamp the last step to `to`: at speed 3 and 0.1
  // second frames, alpha goes 0, 0.3, 0.6, 0.9, 1. Without a group the loop is skipped and the end
  // steps run at once.
  while (group && alpha != to) {
    co_await engine::NextFrame();
    const float step = _fadeSpeed * engine::Time::unscaledDeltaTime();
    alpha = to > from ? std::min(to, alpha + step) : std::max(to, alpha - step);
    group->alpha = alpha;
  }
  if (deactivateAtEnd) gameObject().SetActive(false);
  if (done) done();
}

void LodingScreenUIController::Shown(Callback OnFadeIn) {
  gameObject().SetActive(true);
  StartFade(0.0f, 1.0f, false, std::move(OnFadeIn));
}

void LodingScreenUIController::AddProgress(std::shared_ptr<engine::AsyncOperation> progress) {
  if (!progress || !_progressBar) return;
  // Only one load is followed at a time; a new operation takes over the bar.
  StopRoutine(_follow);
  _follow = StartRoutine(Follow(std::move(progress)));
}

engine::Routine LodingScreenUIController::Follow(std::shared_ptr<engine::AsyncOperation> progress) {
  while (progress->progress() < 1.0f) {
    // Progress runs from 0 to 1 and the bar from 0 to 100, so 0.45 shows as 45. The loop ends
    // without drawing the full bar; Hide sets the 100.
    if (auto* bar = _progressBar.get()) bar->SetValue(progress->progress() * 100.0f);
    co_await engine::NextFrame();
  }
  // Done in name only: nothing more will come, and the continue area stays hidden.
  if (!progress->isDone()) co_return;
  SetActive(_continueBtn.get(), true);
  engine::Log::Warning("Finished loading level");
  // The argument is the callback handed to listeners; here it is empty, so they must accept one
  // that cannot be called.
  SceneLoadingFinishedEvent.Invoke(nullptr);
}

void LodingScreenUIController::Hide(Callback OnFadeOut) {
  if (_useTapToContinue) {
    SetActive(_loadingImg.get(), false);
    SetActive(_progressBar.get(), false);
    SetActive(_tapTxt.get(), true);
  } else {
    StartFade(Alpha(), 0.0f, true, std::move(OnFadeOut));
  }
  if (auto* bar = _progressBar.get()) bar->SetValue(100.0f);
}

void LodingScreenUIController::Continue() {
  // A click and a key in the same frame are one tap.
  if (_continued) return;
  // Never reset, so one instance continues once. The fade below starts from the current alpha: a
  // tap at 0.4 during a fade in goes from 0.4 down to 0 without a jump.
  _continued = true;
  engine::Log::Warning("Pressed continue");
  engine::Time::SetTimeScale(1.0f);
  // The scene goes at the end of the fade; the routine belongs to this object, which the fade
  // deactivates, so the unload is asked for first thing after it.
  StartFade(Alpha(), 0.0f, true, [] { SimpleSceneManager::Unload(NameOf(ScenesName::Loading), nullptr); });
  // Hiding the button also stops the key check in Update.
  SetActive(_continueBtn.get(), false);
}

}  // namespace game
