/*
 * Runs the main options panel: it links each control to the service that owns the setting, and
 * shows or hides the panel. Awake subscribes the handlers, then Start sets the controls from the
 * stored values, which sends those values through the same Change methods a player's move uses.
 * Those methods write to the audio, vibration, brightness, sensitivity or localization side; no
 * setting is kept here. The only state held is _mainMenuOptions, which decides whether showing and
 * hiding the panel also stops and restarts game time. Leaving the panel is announced through
 * events, so the owner decides what follows.
 */
#include "game/ui/menu/OptionsUIController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/audio/UIClickAudio.h"
#include "game/audio/VibrateController.h"
#include "game/localization/Localization.h"
#include "game/progress/SceneNameSaver.h"
#include "game/ui/menu/BrightnessSingelton.h"
#include "game/ui/SensitivityController.h"

namespace game {

namespace {
void Click(engine::Component* control, const std::shared_ptr<const engine::AudioClip>& clip) {
  if (control) UIClickAudio::Attach(*control, clip);
}
}  // namespace

void OptionsUIController::Awake() {
  // The casts give buttons, toggles and sliders one common pointer type for the list. Empty
  // references stay null and Click skips them. The brightness and sensitivity sliders and the
  // main-menu button are not in the list, so they get no click sound here.
  for (engine::Component* control :
       {static_cast<engine::Component*>(_backBtn.get()), static_cast<engine::Component*>(_backBtnFull.get()),
        static_cast<engine::Component*>(_musicVolume.get()), static_cast<engine::Component*>(_effectsVolume.get()),
        static_cast<engine::Component*>(_languageVolume.get()), static_cast<engine::Component*>(_vibrateEnable.get())})
    Click(control, _buttonClick);
  if (auto* b = _backBtn.get()) b->onClick.Subscribe([this] { BackButton(); }, this);
  if (auto* b = _backBtnFull.get()) b->onClick.Subscribe([this] { BackButton(); }, this);
  if (auto* t = _musicVolume.get()) t->onValueChanged.Subscribe([this](bool on) { ChangeMusicEnable(on); }, this);
  if (auto* t = _effectsVolume.get()) t->onValueChanged.Subscribe([this](bool on) { ChangeEffectEnable(on); }, this);
  if (auto* s = _brightnnesVolume.get()) s->onValueChanged.Subscribe([this](float v) { ChangeBrightnnes(v); }, this);
  if (auto* s = _languageVolume.get()) s->onValueChanged.Subscribe([this](float v) { ChangeLanguage(v); }, this);
  if (auto* s = _sensitivityVolume.get()) s->onValueChanged.Subscribe([this](float v) { ChangeSensitivity(v); }, this);
  if (auto* b = _mainMenuBtn.get()) b->onClick.Subscribe([this] { OpenMainMenu(); }, this);
  if (auto* t = _vibrateEnable.get()) t->onValueChanged.Subscribe([this](bool on) { ChangeVibrateEnable(on); }, this);
  // The panel starts hidden and waits for Shown. Only _screen is switched off, so this component
  // does not depend on the panel being visible.
  if (auto* screen = _screen.get()) screen->SetActive(false);
}

// The handlers hold a plain `this`, so each one has to go before this object does. The
// localization service is looked up again because it may already be gone.
void OptionsUIController::OnDestroy() {
  for (engine::Button* b : {_backBtn.get(), _backBtnFull.get(), _mainMenuBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
  for (engine::Toggle* t : {_musicVolume.get(), _effectsVolume.get(), _vibrateEnable.get()})
    if (t) t->onValueChanged.UnsubscribeOwner(this);
  for (engine::Slider* s : {_brightnnesVolume.get(), _languageVolume.get(), _sensitivityVolume.get()})
    if (s) s->onValueChanged.UnsubscribeOwner(this);
  if (auto* localization = Localization::Instance()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void OptionsUIController::Start() {
  // The controls take their stored values (their handlers apply them once more), silently.
  const UIClickAudio::Quiet quiet;
  if (auto* audio = AudioController::Instance()) {
    if (auto* t = _musicVolume.get()) t->SetIsOn(audio->MusicEnable());
    if (auto* t = _effectsVolume.get()) t->SetIsOn(audio->SoundsEnable());
  }
  if (auto* t = _vibrateEnable.get()) t->SetIsOn(VibrateController::VibrateEnable());
  auto* brightness = BrightnessSingelton::Instance();
  if (auto* s = _brightnnesVolume.get(); s && brightness) s->SetValue(brightness->BrightnessVolume());
  if (auto* s = _sensitivityVolume.get()) s->SetValue(SensitivityController::SensitivityVolume());
  // The slider's two ends stand for the languages: 0 for English, 1 for the other. ChangeLanguage
  // reads them back the same way.
  if (auto* s = _languageVolume.get()) s->SetValue(IsEnglish() ? 0.0f : 1.0f);
  // Brightness is applied outright, so it takes effect even if setting the slider raised no event.
  // The slider's value is read back rather than the stored one, so what is applied matches what is
  // shown; without a slider the stored brightness is applied as it is.
  if (brightness) {
    if (auto* s = _brightnnesVolume.get()) {
      brightness->SetBrightness(s->value());
    } else {
      brightness->Apply();
    }
  }
  // The panel's own labels follow a language change made with its slider.
  if (auto* localization = Localization::Instance())
    localization->OnChangeLocalization.Subscribe([this] { LocalisationUpdate(); }, this);
  // Setting the language slider above came before the subscription, so a change raised there did
  // not reach the labels; this call fills them for the first time.
  LocalisationUpdate();
}

bool OptionsUIController::IsShown() const {
  // A panel with no screen object counts as not shown.
  const engine::GameObject* screen = _screen.get();
  return screen && screen->activeSelf();
}

void OptionsUIController::Shown() {
  if (auto* screen = _screen.get()) screen->SetActive(true);
  // A time scale of 0 halts scaled game time while the level's panel is open. The main menu's
  // panel leaves time alone.
  if (!_mainMenuOptions) engine::Time::SetTimeScale(0.0f);
}

void OptionsUIController::Hide() {
  if (auto* screen = _screen.get()) screen->SetActive(false);
  // Sets the scale to 1 rather than to a value remembered from Shown, so another slow-down in
  // force before the panel opened is not brought back.
  if (!_mainMenuOptions) engine::Time::SetTimeScale(1.0f);
}

void OptionsUIController::HideMainMenuBtn() {
  // Call this before Shown. If it came between Shown and Hide, Hide would skip its reset and leave
  // the time scale at 0.
  _mainMenuOptions = true;
  if (auto* b = _mainMenuBtn.get()) b->gameObject().SetActive(false);
}

void OptionsUIController::BackButton() {
  // The scene name is saved before the event, so it is already recorded when the listeners run.
  // The panel does not hide itself here.
  if (auto* saver = SceneNameSaver::Instance()) saver->SaveCurrentSceneName();
  OnBackButton.Invoke();
}

void OptionsUIController::OpenMainMenu() { OnMainMenuButton.Invoke(); }

void OptionsUIController::ChangeMusicEnable(bool enable) {
  if (auto* audio = AudioController::Instance()) audio->SetMusicEnable(enable);
}

void OptionsUIController::ChangeEffectEnable(bool enable) {
  if (auto* audio = AudioController::Instance()) audio->SetSoundsEnable(enable);
}

void OptionsUIController::ChangeVibrateEnable(bool enable) {
  // Called directly, this also brings the toggle into line. Setting it without notifying keeps the
  // toggle from calling this method again.
  if (auto* t = _vibrateEnable.get()) t->SetIsOnWithoutNotify(enable);
  VibrateController::SetVibrateEnable(enable);
}

void OptionsUIController::ChangeBrightnnes(float value) {
  // The same silent write-back as for vibration: the slider follows a direct call without raising
  // this handler a second time.
  if (auto* s = _brightnnesVolume.get()) s->SetValueWithoutNotify(value);
  if (auto* brightness = BrightnessSingelton::Instance()) brightness->SetBrightness(value);
}

void OptionsUIController::ChangeSensitivity(float value) {
  // Cut to two decimals, not rounded: 0.559 stays 0.55. The small nudge keeps a slider value
  // such as 0.29 (stored as 0.28999…) at 0.29.
  const float cut = std::trunc(value * 100.0f + 1e-4f) / 100.0f;
  // The slider jumps to the cut value, so it shows exactly what is stored. Notifying here would
  // run the handler again.
  if (auto* s = _sensitivityVolume.get()) s->SetValueWithoutNotify(cut);
  SensitivityController::SetSensitivity(cut);
}

void OptionsUIController::ChangeLanguage(float value) {
  // The cast drops the fraction, so anything from 0 up to just under 1 picks English and 1 picks
  // the other language.
  if (auto* localization = Localization::Instance()) localization->ChangeLanguage(static_cast<int>(value) == 0);
}

// Each label fetches its own text for the current language; a label added to the panel must join
// this list to follow a language change.
void OptionsUIController::LocalisationUpdate() {
  for (const LocalizedLabel* label :
       {&_optionsLocalizated, &_mainMenuLocalizated, &_vibrateLocalizated, &_musicLocalizated, &_effectsLocalizated,
        &_brightnnesLocalizated, &_sensitivityLocalizated, &_languageLocalizated, &_languageValue})
    label->Apply();
}

}  // namespace game
