/*
 * Runs the fades of a FadeImage as routines on this object and switches the image on before fading
 * in and off after fading out. Without a FadeImage both calls finish at once, so callers still get
 * their callback.
 */
#include "game/ui/ScreenFader.h"

#include "engine/core/GameObject.h"

namespace game {

void ScreenFader::Awake() {
  InitSingelton();
  if (!_thisImg) _thisImg = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  if (!_fadeImage) _fadeImage = engine::Ref<FadeImage>(GetComponent<FadeImage>());
}

void ScreenFader::In(std::function<void()> callback) {
  if (auto* image = _thisImg.get()) image->SetEnabled(true);
  auto* fade = _fadeImage.get();
  if (!fade) {
    if (callback) callback();
    return;
  }
  // Any fade still running is stopped first, otherwise In and Out could drive the same image
  // against each other.
  StopAllRoutines();
  StartRoutine(fade->FadeIn(0.5f, std::move(callback)));
}

void ScreenFader::Out(std::function<void()> callback) {
  auto* fade = _fadeImage.get();
  // Both the faded and the immediate path end here, so the image is already disabled when the
  // callback runs.
  auto finish = [this, callback = std::move(callback)] {
    if (auto* image = _thisImg.get()) image->SetEnabled(false);
    if (callback) callback();
  };
  if (!fade) {
    finish();
    return;
  }
  StopAllRoutines();
  StartRoutine(fade->FadeOut(OutSpeed, std::move(finish)));
}

}  // namespace game
