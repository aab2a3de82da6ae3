/*
 * Connects the popup's controls to events and to the subtitles setting, and stops time while it is
 * up. The two buttons only raise OnBackButton and OnMainMenuButton; neither hides the popup, so a
 * listener has to call Hide to resume.
 */
#include "game/ui/PausePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/UIClickAudio.h"
#include "game/ui/Subtitles.h"

namespace game {

void PausePopup::Awake() {
  if (auto* b = _resumeButton.get()) b->onClick.Subscribe([this] { OnBackButton.Invoke(); }, this);
  if (auto* b = _mainMenuButton.get()) b->onClick.Subscribe([this] { OnMainMenuButton.Invoke(); }, this);
  if (auto* t = _subtitlesToggle.get()) {
    t->SetIsOnWithoutNotify(Subtitles::Enabled());
    t->onValueChanged.Subscribe([](bool on) { Subtitles::SetEnabled(on); }, this);
  }
  // The element type is spelled out because Button and Toggle pointers differ, and a bare braced
  // list could not settle on one type.
  for (engine::Component* control : std::initializer_list<engine::Component*>{_resumeButton.get(), _mainMenuButton.get(),
                                                                              _subtitlesToggle.get()})
    if (control) UIClickAudio::Attach(*control, _buttonClick);
  // The screen is switched off directly, since Hide would also set the time scale to 1.
  if (auto* s = _screen.get()) s->SetActive(false);
}

void PausePopup::OnDestroy() {
  for (auto* b : {_resumeButton.get(), _mainMenuButton.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
  if (auto* t = _subtitlesToggle.get()) t->onValueChanged.UnsubscribeOwner(this);
}

void PausePopup::Show() {
  // Read again on each opening, as the setting may have changed meanwhile; the silent setter keeps
  // this from calling SetEnabled.
  if (auto* t = _subtitlesToggle.get()) t->SetIsOnWithoutNotify(Subtitles::Enabled());
  if (auto* s = _screen.get()) s->SetActive(true);
  engine::Time::SetTimeScale(0.0f);
}

void PausePopup::Hide() {
  if (auto* s = _screen.get()) s->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
}

bool PausePopup::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

}  // namespace game
