/*
 * Moves the alpha of one graphic, an image or a text, between 0 and the alpha captured in Awake.
 * Awake has to run first, since both fade loops take their bound from that colour. In and Out
 * replace a fade already running on this component.
 */
#include "game/ui/FadeImage.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

namespace {
// Colours are captured at 8 bits per channel, as the scene stores them.
float Quantize(float channel) { return std::round(engine::Mathf::Clamp01(channel) * 255.0f) / 255.0f; }
}  // namespace

void FadeImage::Awake() {
  _thisImage = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  _thisText = engine::Ref<engine::Text>(GetComponent<engine::Text>());
  if (!_thisImage) _fadeImage = false;
  if (auto* target = Target()) {
    const engine::Color c = target->color;
    // A channel of 0.5 becomes round(127.5) / 255 = 128 / 255, about 0.502.
    _startColor = {Quantize(c.r), Quantize(c.g), Quantize(c.b), Quantize(c.a)};
    _captured = true;
  }
}

// Null when there is neither image nor text; callers then do nothing.
engine::Graphic* FadeImage::Target() const {
  if (_fadeImage && _thisImage) return _thisImage.get();
  return _thisText.get();
}

void FadeImage::SetAlpha(float alpha) {
  if (auto* target = Target()) target->color = target->color.WithAlpha(alpha);
}

void FadeImage::In(float speed, Callback callback) {
  StopAllRoutines();
  StartRoutine(FadeIn(speed, std::move(callback)));
}

void FadeImage::Out(float speed, Callback callback) {
  StopAllRoutines();
  StartRoutine(FadeOut(speed, std::move(callback)));
}

void FadeImage::Reset() {
  // Before the capture _startColor holds no real colour, so nothing is written.
  if (auto* target = Target(); target && _captured) target->color = _startColor;
}

// The last alpha written is the last value inside the range: the end value itself is not set.
engine::Routine FadeImage::FadeIn(float speed, Callback callback) {
  float alpha = 0.0f;
  // With a starting alpha of 0 the body never runs and the callback fires at once.
  while (alpha < _startColor.a) {
    SetAlpha(alpha);
    co_await engine::NextFrame();
    alpha += speed * engine::Time::unscaledDeltaTime();
  }
  if (callback) callback();
}

engine::Routine FadeImage::FadeOut(float speed, Callback callback) {
  float alpha = _startColor.a;
  while (alpha > 0.0f) {
    SetAlpha(alpha);
    co_await engine::NextFrame();
    alpha -= speed * engine::Time::unscaledDeltaTime();
  }
  if (callback) callback();
}

}  // namespace game
