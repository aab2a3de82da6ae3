/*
 * Drives three restart buttons that differ only in the difficulty they pass on. Show reads the
 * current difficulty and the unlock flags, then decides which button carries the marker and
 * whether the insane one can be pressed. A press hands its difficulty to ComplexityController and
 * raises OnRestartButtonClick, so the restart itself is up to the subscribers.
 */
#include "game/ui/WinScreenUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/UIClickAudio.h"
#include "game/core/ComplexityController.h"

namespace game {

void WinScreenUIController::Start() {
  if (auto* b = _restartNormalButton.get()) b->onClick.Subscribe([this] { RestartNormal(); }, this);
  if (auto* b = _restartHardButton.get()) b->onClick.Subscribe([this] { RestartHard(); }, this);
  if (auto* b = _restartInsaneButton.get()) b->onClick.Subscribe([this] { RestartInsame(); }, this);
  for (engine::Button* b : {_restartNormalButton.get(), _restartHardButton.get(), _restartInsaneButton.get()})
    if (b) UIClickAudio::Attach(*b, _buttonClick);
  // Shown before its first update (the ending shows it at once): a shown panel stays shown.
  if (!_shownEarly) Hide();
}

void WinScreenUIController::OnDestroy() {
  for (auto* b : {_restartNormalButton.get(), _restartHardButton.get(), _restartInsaneButton.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void WinScreenUIController::SetLabel(engine::Button* button, const LocalizatedSprite& label) {
  // With no sprite for the label the button keeps the image it has, rather than going blank.
  if (!button || !label.Sprite()) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->sprite = label.Sprite();
}

void WinScreenUIController::SetMarker(engine::Button* button, bool shown) {
  if (!button) return;
  // The marker is found by position: it must stay the first child of its button.
  if (auto* marker = button->transform().GetChild(0)) marker->gameObject().SetActive(shown);
}

void WinScreenUIController::Show() {
  engine::Log::Info("check if ads ready");
  // Set before anything else so that a Start running after this call does not hide the panel
  // again.
  _shownEarly = true;
  if (auto* s = _screen.get()) s->SetActive(true);
  const GameQuality c = ComplexityController::Complexity();
  const bool hu = ComplexityController::HardUnlocked();
  const bool iu = ComplexityController::InsaneUnlocked();
  engine::Log::Info(std::string(NameOf(c)) + "   " + (hu ? "True" : "False") + "  " + (iu ? "True" : "False"));
  auto* normal = _restartNormalButton.get();
  auto* hard = _restartHardButton.get();
  auto* insane = _restartInsaneButton.get();
  if (normal) normal->SetInteractable(true);
  if (hard) hard->SetInteractable(true);
  bool insaneOpen = true;
  engine::Button* marked = nullptr;
  // For example, Normal with hard unlocked and insane not yet: the insane button is disabled and
  // gets its locked label, and the marker goes to the normal button.
  if (c == GameQuality::Normal && hu && !iu) {
    insaneOpen = false;
    marked = normal;
  } else if (c == GameQuality::Hard && iu) {
    marked = hard;
  } else if (c == GameQuality::Insane) {
    marked = insane;
  }
  if (insane) insane->SetInteractable(insaneOpen);
  SetLabel(insane, insaneOpen ? _restartInsane : _restartInsaneLocked);
  // With nothing marked, the comparison fails for each existing button, so markers left from an
  // earlier showing are cleared.
  for (auto* b : {normal, hard, insane}) SetMarker(b, b == marked);
}

void WinScreenUIController::Hide() {
  if (auto* s = _screen.get()) s->SetActive(false);
}

bool WinScreenUIController::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

void WinScreenUIController::Restart(GameQuality quality) {
  // The difficulty is set before the event, so a subscriber that reads it while restarting gets
  // the new one.
  ComplexityController::SetComplexity(quality);
  OnRestartButtonClick.Invoke();
}

void WinScreenUIController::LocalizationUpdate() {
  if (auto* i = _winImg.get(); i && _win.Sprite()) i->sprite = _win.Sprite();
  // The insane label is absent here because it depends on the lock, which Show works out.
  SetLabel(_restartNormalButton.get(), _restartNormal);
  SetLabel(_restartHardButton.get(), _restartHard);
}

}  // namespace game
