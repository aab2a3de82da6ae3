/*
 * Ties the options panel's extra controls to the settings behind them, and switches between the
 * panel's pages. Awake gives each control a handler that writes its setting at once; Refresh goes
 * the other way and puts the stored values on the controls. The two directions share _showing:
 * while it is set the handlers do nothing, so a value being displayed is not written back as if
 * the player had chosen it. Subscriptions carry `this` as their owner, and OnDestroy drops them by
 * that owner.
 */
#include "game/ui/menu/MoreOptionsUIController.h"

#include <cmath>
#include <string>

#include "engine/store/SettingsStore.h"
#include "game/audio/AudioController.h"
#include "game/core/PlayerOptions.h"
#include "game/ui/Subtitles.h"

namespace game {

namespace {

// Rounds to the nearest whole number, halves away from zero, so 74.6 reads 75%.
void Percent(engine::Text* text, float value) {
  if (text) text->text = std::to_string(static_cast<int>(std::lround(value))) + "%";
}

// The two escaped bytes are the degree sign in UTF-8.
void Degrees(engine::Text* text, float value) {
  if (text) text->text = std::to_string(static_cast<int>(std::lround(value))) + "\xC2\xB0";
}

}  // namespace

void MoreOptionsUIController::Awake() {
  // Both helpers put the _showing test in front of a handler. The handler is captured by value
  // because the helper's own parameter is gone once Awake returns, while the subscription lives
  // on.
  auto slider = [this](engine::Slider* s, auto handler) {
    if (s) s->onValueChanged.Subscribe([this, handler](float v) { if (!_showing) handler(v); }, this);
  };
  auto toggle = [this](engine::Toggle* t, auto handler) {
    if (t) t->onValueChanged.Subscribe([this, handler](bool on) { if (!_showing) handler(on); }, this);
  };
  slider(_musicLevel.get(), [](float v) {
    if (auto* audio = AudioController::Instance()) audio->SetMusicVolume(v, true);
  });
  slider(_soundsLevel.get(), [](float v) {
    if (auto* audio = AudioController::Instance()) audio->SetSoundsVolume(v, true);
  });
  toggle(_invertLook.get(), [](bool on) { PlayerOptions::SetInvertLook(on); });
  toggle(_sprintToggle.get(), [](bool on) { PlayerOptions::SetSprintToggle(on); });
  slider(_fieldOfView.get(), [this](float v) {
    PlayerOptions::SetFieldOfView(v);
    Degrees(_fieldOfViewValue.get(), v);
  });
  toggle(_headBob.get(), [](bool on) { PlayerOptions::SetHeadBob(on); });
  toggle(_subtitles.get(), [](bool on) { Subtitles::SetEnabled(on); });
  toggle(_fullScreen.get(), [](bool on) { PlayerOptions::SetFullScreen(on); });
  slider(_renderScale.get(), [this](float v) {
    // The slider counts in percent and the option in fractions: 75 is stored as 0.75.
    PlayerOptions::SetRenderScale(v / 100.0f);
    Percent(_renderScaleValue.get(), v);
    // Choosing a fixed scale ends automatic mode. The flag keeps the toggle's own handler out of
    // this, which would otherwise store the same scale a second time.
    _showing = true;
    if (auto* t = _autoScale.get()) t->SetIsOn(false);
    _showing = false;
  });
  toggle(_autoScale.get(), [this](bool on) {
    if (on) {
      // An empty scale means automatic. Switching automatic off falls back to what the slider
      // shows, so 80 becomes a fixed 0.8; with no slider the setting stays as it was.
      PlayerOptions::SetRenderScale(std::nullopt);
    } else if (auto* s = _renderScale.get()) {
      PlayerOptions::SetRenderScale(s->value() / 100.0f);
    }
  });
}

void MoreOptionsUIController::OnDestroy() {
  for (engine::Slider* s : {_musicLevel.get(), _soundsLevel.get(), _fieldOfView.get(), _renderScale.get()})
    if (s) s->onValueChanged.UnsubscribeOwner(this);
  for (engine::Toggle* t : {_invertLook.get(), _sprintToggle.get(), _headBob.get(), _subtitles.get(), _fullScreen.get(),
                            _autoScale.get()})
    if (t) t->onValueChanged.UnsubscribeOwner(this);
}

void MoreOptionsUIController::Refresh() {
  _showing = true;
  ShowValues();
  _showing = false;
}

void MoreOptionsUIController::ShowValues() {
  if (auto* audio = AudioController::Instance()) {
    if (auto* s = _musicLevel.get()) s->SetValue(audio->MusicVolume());
    if (auto* s = _soundsLevel.get()) s->SetValue(audio->SoundsVolume());
  }
  if (auto* t = _invertLook.get()) t->SetIsOn(PlayerOptions::InvertLook());
  if (auto* t = _sprintToggle.get()) t->SetIsOn(PlayerOptions::SprintToggle());
  if (auto* s = _fieldOfView.get()) s->SetValue(PlayerOptions::FieldOfView());
  // Written here directly, because the slider's handler, which normally updates this label, is
  // held back by _showing.
  Degrees(_fieldOfViewValue.get(), PlayerOptions::FieldOfView());
  if (auto* t = _headBob.get()) t->SetIsOn(PlayerOptions::HeadBob());
  if (auto* t = _subtitles.get()) t->SetIsOn(Subtitles::Enabled());
  if (auto* t = _fullScreen.get()) t->SetIsOn(PlayerOptions::FullScreen());
  // With no stored scale the slider and label show 100% and the automatic toggle is on; a stored
  // 0.75 gives 75% and the toggle off.
  const std::optional<float> scale = PlayerOptions::RenderScale();
  if (auto* s = _renderScale.get()) s->SetValue(scale.value_or(1.0f) * 100.0f);
  Percent(_renderScaleValue.get(), scale.value_or(1.0f) * 100.0f);
  if (auto* t = _autoScale.get()) t->SetIsOn(!scale);
}

void OptionsTabs::Awake() {
  // The index is captured by value, so each tab keeps the number of its own page.
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (auto* tab = _tabs[i].get()) tab->onClick.Subscribe([this, i] { Show(i); }, this);
}

// Returns to the page last shown, or to page 0 the first time.
void OptionsTabs::OnEnable() { Show(_shown); }

void OptionsTabs::OnDestroy() {
  for (auto& tab : _tabs)
    if (auto* t = tab.get()) t->onClick.UnsubscribeOwner(this);
}

void OptionsTabs::Show(std::size_t page) {
  // A page past the end changes nothing, not even _shown, so a tab without a matching page is
  // harmless to press.
  if (page >= _pages.size()) return;
  _shown = page;
  for (std::size_t i = 0; i < _pages.size(); ++i)
    if (auto* p = _pages[i].get()) p->SetActive(i == page);
  // The tab of the page shown reads as chosen.
  for (std::size_t i = 0; i < _tabs.size(); ++i)
    if (auto* t = _tabs[i].get())
      if (auto* g = t->targetGraphic()) g->color.a = i == page ? 1.0f : 0.55f;
}

}  // namespace game
