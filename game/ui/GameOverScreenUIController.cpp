/*
 * Runs the panel shown after a death: a timed reveal and three buttons. ShowWithBlood decides
 * whether the chapter restart is offered and starts DeathSequence; Hide cancels that sequence and
 * switches the blood and the panel off. The two restart buttons just raise events for a subscriber
 * to act on, while the menu button loads the main menu scene directly. The chapter restart has two
 * separate states: whether it is shown, and whether it is ready to be pressed.
 */
#include "game/ui/GameOverScreenUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/UIClickAudio.h"
#include "game/core/Enums.h"
#include "game/progress/Keys.h"

namespace game {

void GameOverScreenUIController::Awake() {
  // The restart-chapter button clicks where it is touched.
  for (engine::Button* b : {_restartGameButton.get(), _restartChapterButtonStump.get()})
    if (b) UIClickAudio::Attach(*b, _buttonClick);
  if (auto* b = _restartGameButton.get()) b->onClick.Subscribe([this] { RestartGame(); }, this);
  if (auto* b = _restartChapterButtonStump.get()) b->onClick.Subscribe([this] { RestartChapter(); }, this);
  if (auto* b = _backToMenuButton.get()) b->onClick.Subscribe([this] { BackToMenu(); }, this);
  Hide();
  // The chapter restart begins in its waiting state and stays there until ActivateAdButton is
  // called.
  DeactivateAdButton();
}

void GameOverScreenUIController::OnDestroy() {
  for (auto* b : {_restartGameButton.get(), _restartChapterButtonStump.get(), _backToMenuButton.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void GameOverScreenUIController::ShowWithBlood() {
  // The presence of the key decides, not its value.
  EnabledAdButton(engine::Prefs::HasKey(keys::ShownChaperBtn));
  // A second call starts the sequence over, with both one-second waits.
  StopAllRoutines();
  StartRoutine(DeathSequence());
}

engine::Routine GameOverScreenUIController::DeathSequence() {
  co_await engine::Wait(1.0);
  if (auto* blood = _bloodAnim.get()) {
    blood->gameObject().SetActive(true);
    blood->Play();
  }
  co_await engine::Wait(1.0);
  if (auto* s = _screen.get()) s->SetActive(true);
}

void GameOverScreenUIController::Hide() {
  // Stopped first, or a sequence still waiting would bring the panel up after it was hidden.
  StopAllRoutines();
  if (auto* blood = _bloodAnim.get()) blood->gameObject().SetActive(false);
  if (auto* s = _screen.get()) s->SetActive(false);
}

bool GameOverScreenUIController::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

void GameOverScreenUIController::EnabledAdButton(bool enabled) {
  // The touch area and the picture are separate objects, so they are switched together.
  if (auto* b = _restartChapterButtonStump.get()) b->gameObject().SetActive(enabled);
  if (auto* i = _restartChapterButton.get()) i->gameObject().SetActive(enabled);
}

bool GameOverScreenUIController::RestartChapterShown() const {
  auto* b = _restartChapterButtonStump.get();
  // Looks at the button's own switch, so it can be true while the panel around it is hidden;
  // IsShown asks about the parents as well.
  return b && b->gameObject().activeSelf();
}

void GameOverScreenUIController::SetRestartChapterImage() {
  if (auto* i = _restartChapterButton.get())
    i->sprite = _restartChapterBtnActive ? _restartChapterActive.Sprite() : _restartChapterDeactivate.Sprite();
}

// Ready: the touch area answers, the ready picture with its glow (the image's first child) and
// animation; waiting: the waiting picture and the waiting indicator.
void GameOverScreenUIController::SetRestartChapterReady(bool ready) {
  // Set before SetRestartChapterImage, which picks the picture from this field.
  _restartChapterBtnActive = ready;
  if (auto* b = _restartChapterButtonStump.get()) b->SetInteractable(ready);
  SetRestartChapterImage();
  if (auto* i = _restartChapterButton.get()) {
    if (auto* animator = i->GetComponent<engine::Animator>()) animator->SetEnabled(ready);
    if (auto* decoration = i->transform().GetChild(0)) decoration->gameObject().SetActive(ready);
  }
  if (auto* l = _loadingGo.get()) l->SetActive(!ready);
}

void GameOverScreenUIController::BackToMenu() { engine::SceneManager::LoadScene(NameOf(ScenesName::MainMenu)); }

void GameOverScreenUIController::LocalizationUpdate() {
  // The old picture stays if there is no sprite to replace it with.
  if (auto* i = _dieImg.get(); i && _die.Sprite()) i->sprite = _die.Sprite();
  SetRestartChapterImage();
}

}  // namespace game
