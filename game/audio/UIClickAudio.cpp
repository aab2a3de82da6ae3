/*
 * Subscribes to whichever controls sit on the same object and turns their events into one clip
 * played by AudioController. Clicks pass two gates: no Quiet scope may be open, and slider events
 * must be far enough apart.
 */
#include "game/audio/UIClickAudio.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioController.h"

namespace game {

namespace {
constexpr double kSliderClickGap = 0.08;  // seconds of real time
// A count rather than a flag, so nested scopes work: clicks return only when the last one closes.
int quiet = 0;                            // Quiet scopes open (main thread only)
}  // namespace

UIClickAudio::Quiet::Quiet() { ++quiet; }
UIClickAudio::Quiet::~Quiet() { --quiet; }

void UIClickAudio::Awake() {
  // The handlers capture this, so they are registered under it as owner and OnDestroy can remove
  // them before the pointer dangles.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.Subscribe([this] { Click(false); }, this);
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.Subscribe([this](bool) { Click(false); }, this);
  if (auto* slider = GetComponent<engine::Slider>()) slider->onValueChanged.Subscribe([this](float) { Click(true); }, this);
}

void UIClickAudio::OnDestroy() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.UnsubscribeOwner(this);
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.UnsubscribeOwner(this);
  if (auto* slider = GetComponent<engine::Slider>()) slider->onValueChanged.UnsubscribeOwner(this);
}

void UIClickAudio::Click(bool throttled) {
  if (quiet > 0) return;
  const double now = engine::Time::realtimeSinceStartup();
  // Dropped events leave _lastClick alone, so a steady drag still clicks: with events at 0, 0.05
  // and 0.09 seconds, the first and third are heard. A negative _lastClick means no click yet.
  if (throttled && _lastClick >= 0.0 && now - _lastClick < kSliderClickGap) return;
  _lastClick = now;
  if (auto* audio = AudioController::Instance()) audio->PlaySound(_clip);
}

UIClickAudio* UIClickAudio::Attach(engine::Component& control, std::shared_ptr<const engine::AudioClip> clip) {
  UIClickAudio* click = control.GetComponent<UIClickAudio>();
  // Reusing the component avoids a second subscription, which would double each click; only its
  // clip is replaced.
  if (!click) click = control.gameObject().AddComponent<UIClickAudio>();
  click->AddClip(std::move(clip));
  return click;
}

}  // namespace game
