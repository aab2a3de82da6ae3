/*
 * Keeps the in-game HUD in step with requests from outside and turns most button presses into
 * events; the fear-ward button is the exception, handled here against PlayerData. Awake connects
 * the buttons and hides the widgets that appear on demand. The quest message, the item-needed
 * picture and the saving indicators run as routines with a kept handle, so that a new request can
 * cancel the timer of the last one. The fear-ward and no-enemy routines run without a handle.
 */
#include "game/ui/GameScreenUIController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/UIClickAudio.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"
#include "game/progress/PlayerData.h"
#include "game/ui/ButtonPicture.h"
#include "game/ui/FadeImage.h"
#include "game/ui/InputPrompt.h"
#include "game/ui/QuestLink.h"
#include "game/ui/SpriteAnimationController.h"

namespace game {

// A null widget is ignored, so callers can pass a reference's pointer without testing it.
void GameScreenUIController::SetActive(engine::Component* widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

void GameScreenUIController::Awake() {
  for (engine::Button* b : {_optionsButton.get(), _openTaskMangerButton.get()})
    if (b) UIClickAudio::Attach(*b, _buttonClick);
  if (auto* b = _interactButton.get()) b->onClick.Subscribe([this] { OnInteract(); }, this);
  if (auto* b = _openTaskMangerButton.get()) b->onClick.Subscribe([this] { OpenQuestManager(); }, this);
  // Wired through its own method because OnPlayerUnHide has to do the same again.
  WireLampButton();
  if (auto* b = _optionsButton.get()) b->onClick.Subscribe([this] { OpenOptions(); }, this);
  SetActive(_necessary.get(), false);
  HideInteractButton();
  SetActive(_massageText.get(), false);
  if (auto* b = fearWardButton.get()) b->onClick.Subscribe([this] { UseFearWard(); }, this);
  UpdateFearWardCount();
  HideSaveIndecator();
  SetActive(noEnemyText.get(), false);
}

void GameScreenUIController::OnDestroy() {
  // The buttons may outlive the HUD component; their handlers must not call into it.
  for (auto* b : {_interactButton.get(), _openTaskMangerButton.get(), _lampButton.get(), _optionsButton.get(),
                  fearWardButton.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void GameScreenUIController::WireLampButton() {
  if (auto* b = _lampButton.get()) b->onClick.Subscribe([this] { OnLampButton(); }, this);
}

void GameScreenUIController::Show() {
  if (auto* s = _screen.get()) s->SetActive(true);
}

void GameScreenUIController::Hide() {
  if (auto* s = _screen.get()) s->SetActive(false);
}

bool GameScreenUIController::IsShown() const {
  auto* s = _screen.get();
  // False as well when a parent of the screen is switched off.
  return s && s->activeInHierarchy();
}

void GameScreenUIController::ShownInteractButton(SpritePtr sprite) {
  auto* button = _interactButton.get();
  if (!button) return;
  button->gameObject().SetActive(true);
  if (auto* image = ButtonPicture(button)) image->sprite = sprite;
  if (auto* prompt = button->GetComponentInChildren<InputPrompt>(true)) {
    // The words under the button follow its picture.
    LocalizatedText verb;
    // Pictures are compared by pointer, not by content: the caller must pass the HUD's own sprite
    // fields, as the Shown... helpers do. An equal picture loaded separately would get the word
    // "Use".
    if (sprite == _pickUpBtnImg) verb = LocalizatedText("Взять", "Take");
    else if (sprite == _hideBtnImg) verb = LocalizatedText("Спрятаться", "Hide");
    else if (sprite == _unHideBtnImg) verb = LocalizatedText("Выйти", "Leave");
    else verb = LocalizatedText("Использовать", "Use");
    prompt->SetVerb(verb);
  }
  // Moved last, since the picture and the comparisons above still need the pointer.
  _interactSprite = std::move(sprite);
}

void GameScreenUIController::HideInteractButton() {
  SetActive(_interactButton.get(), false);
  _interactSprite.reset();
}

void GameScreenUIController::ShownLampButton() { SetActive(_lampButton.get(), true); }
void GameScreenUIController::HideLampButton() { SetActive(_lampButton.get(), false); }

void GameScreenUIController::ChangeLightButton(bool enable) {
  auto* button = _lampButton.get();
  if (!button) return;
  // The picture shows what a press will do, not the present state: a lamp that is on gets
  // _lampDisableImg.
  if (auto* image = ButtonPicture(button)) image->sprite = enable ? _lampDisableImg : _lampEnableImg;
}

// The dot opens once and closes once, however often it is asked: repeated calls would restart
// its animation every frame while something stays in reach.
void GameScreenUIController::UIDotActivate() {
  if (_dotOpened) return;
  _dotOpened = true;
  if (auto* dot = _uiDot.get()) dot->SetTrigger("Increasing");
}

void GameScreenUIController::UIDotDeactivate() {
  if (!_dotOpened) return;
  _dotOpened = false;
  if (auto* dot = _uiDot.get()) dot->SetTrigger("Decreasing");
}

void GameScreenUIController::AnimateNoizeIndicator() {
  // Counted even when there is no indicator to animate.
  ++_noizePulses;
  if (auto* indicator = _noizeIndicator.get()) indicator->SetTrigger("Noize");
}

void GameScreenUIController::OnPlayerHide() {
  // While hidden the lamp cannot be switched: the button stays but does nothing.
  if (auto* b = _lampButton.get()) b->onClick.Clear();
  if (auto* m = _moveControle.get()) m->SetActive(false);
  SetActive(_noizeIndicator.get(), false);
}

void GameScreenUIController::OnPlayerUnHide() {
  SetActive(_noizeIndicator.get(), true);
  // OnPlayerHide emptied the click event, so the handler is put back here. The two calls must come
  // in pairs, as each unhide subscribes again.
  WireLampButton();
  if (auto* m = _moveControle.get()) m->SetActive(true);
}

void GameScreenUIController::ShownMassage(std::string text, float preDelay) {
  // The newest message wins: the one in progress is stopped, whether it is still waiting or
  // already on screen.
  StopRoutine(_massageCorutine);
  if (!isActiveAndEnabled()) {
    // Stores the moment the message is due rather than the delay, so time spent disabled counts
    // towards it. A later message replaces the one kept here.
    _pendingMassage.emplace(std::move(text), engine::Time::time() + preDelay);
    return;
  }
  _pendingMassage.reset();
  _massageCorutine = StartRoutine(ShownMassageDelayed(2.0f, std::move(text), preDelay));
}

void GameScreenUIController::OnEnable() {
  if (!_pendingMassage) return;
  auto [text, at] = std::move(*_pendingMassage);
  // Moving the value out leaves the optional filled, so without this the next enable would show a
  // message again. It is cleared before the call below because ShownMassage may store a new one.
  _pendingMassage.reset();
  // A message asked for at time 10 with a delay of 3 is due at 13. Enabled at 11, it waits 2 more
  // seconds; enabled at 20, the difference is -7, so the delay becomes 0 and it shows without
  // further delay.
  ShownMassage(std::move(text), static_cast<float>(std::max(0.0, at - engine::Time::time())));
}

engine::Routine GameScreenUIController::ShownMassageDelayed(float displayTime, std::string text, float preDelay) {
  co_await engine::Wait(preDelay);
  auto* message = _massageText.get();
  if (!message) co_return;
  // The object is switched on before its fade starts, since the fade is a routine of a component
  // on that object.
  message->gameObject().SetActive(true);
  message->text = text;
  auto* fade = message->GetComponent<FadeImage>();
  if (fade) fade->In(1.0f);
  co_await engine::Wait(displayTime);
  // Looked up again because the text may have gone during the wait.
  if ((fade = _massageText ? _massageText->GetComponent<FadeImage>() : nullptr)) fade->Out(1.0f);
  // At speed 1 a fade from full alpha takes about a second, so the object is switched off after
  // the fade has had time to end.
  co_await engine::Wait(1.5);
  if ((message = _massageText.get())) message->gameObject().SetActive(false);
}

void GameScreenUIController::ShownNecessary(SpriteAnimationController* anim) {
  StopRoutine(_necessaryCorutine);
  // The timer starts before the checks below, so a call with no animation still hides the current
  // picture 1.5 s later.
  _necessaryCorutine = StartRoutine(ShownNecessaryDelayed(1.5f));
  if (!anim) return;
  auto* own = _necessary.get();
  if (!own) return;
  own->Animations = anim->Animations;
  // The first frame is put in place before the widget appears, so the previous item's picture is
  // not seen. The checks cover a missing or empty animation list and an animation without frames.
  if (auto* image = own->GetComponent<engine::Image>(); image && own->Animations && !own->Animations->empty() &&
                                                        !own->Animations->front().Frames.empty())
    image->sprite = own->Animations->front().Frames.front();
  own->gameObject().SetActive(true);
  if (!own->PlayOnAwake) own->Play();
}

engine::Routine GameScreenUIController::ShownNecessaryDelayed(float time) {
  co_await engine::Wait(time);
  SetActive(_necessary.get(), false);
}

void GameScreenUIController::EnableHelp(bool enable, const std::string& text) {
  if (auto* popup = _helpPopup.get()) popup->SetActive(enable);
  // The text is replaced even when the popup is being closed.
  if (auto* t = _popupText.get()) t->text = text;
}

void GameScreenUIController::ShowSaveIndecator(bool autoDeactivate, float time) {
  auto* mode = EnemyBehaviourController::instance();
  const bool ghost = mode && mode->CurrentState() == ButcherBehaviourEnum::Ghost;
  // The ghost indicator is used in the Ghost state alone; with no behaviour controller the
  // ordinary one is shown.
  SetActive(ghost ? _saveGhostIndecator.get() : _saveIndecator.get(), true);
  if (!autoDeactivate) return;
  StopRoutine(_saveIndecatorCorutine);
  _saveIndecatorCorutine = StartRoutine(HideSaveIndecatorAfter(time));
}

engine::Routine GameScreenUIController::HideSaveIndecatorAfter(float time) {
  co_await engine::Wait(time);
  // Must stay the last step: HideSaveIndecator stops the handle that belongs to this very routine.
  HideSaveIndecator();
}

void GameScreenUIController::HideSaveIndecator() {
  StopRoutine(_saveIndecatorCorutine);
  // Both are hidden because the enemy's state may have changed since one was shown.
  SetActive(_saveIndecator.get(), false);
  SetActive(_saveGhostIndecator.get(), false);
}

void GameScreenUIController::UpdateFearWardCount() {
  auto* data = PlayerData::Instance();
  // Without player data the label keeps its old text.
  if (auto* t = fearWardCount.get(); t && data) t->text = std::to_string(data->FearWardCount());
}

void GameScreenUIController::ShowFearWard() {
  SetActive(fearWardButton.get(), true);
  UpdateFearWardCount();
}

void GameScreenUIController::SetFearWardAlpha(float alpha) {
  auto* button = fearWardButton.get();
  if (!button) return;
  if (auto* image = ButtonPicture(button)) image->color = image->color.WithAlpha(alpha);
}

void GameScreenUIController::UseFearWard() {
  auto* data = PlayerData::Instance();
  if (!data) return;
  // Marked as used on a press even if no ward is left or chapter one refuses it.
  if (!data->FearWardUsed()) data->SetFearWardUsed(true);
  const std::int32_t count = data->FearWardCount();
  // In chapter one a ward is not spent: the player sees the no-enemy text instead. With a count of
  // 0 nothing is shown, as the next check returns.
  if (QuestLink::CurrentQuestId() == "ChapterOne" && count >= 1) {
    NoEnemyTextShow();
    return;
  }
  if (count < 1) return;
  // Stored before the label is refreshed, because the label reads the stored count: 3 wards become
  // 2 and the button shows "2".
  data->SetFearWardCount(count - 1);
  UpdateFearWardCount();
  StartRoutine(FearWardDelay(5.0f));
}

engine::Routine GameScreenUIController::FearWardDelay(float duration) {
  SetFearWardAlpha(0.5f);
  // Stays off for the whole stun, so a press cannot spend a second ward while the first one works.
  if (auto* b = fearWardButton.get()) b->SetInteractable(false);
  _fearWardBlocked = true;
  if (auto* enemy = EnemyController::Instance()) enemy->Stun();
  co_await engine::Wait(duration);
  // Fetched again rather than kept across the wait, as the enemy may be gone or replaced by then.
  if (auto* enemy = EnemyController::Instance()) enemy->UnStun();
  SetFearWardAlpha(1.0f);
  if (auto* b = fearWardButton.get()) b->SetInteractable(true);
  _fearWardBlocked = false;
}

engine::Routine GameScreenUIController::FearWardLock() {
  // Dims the picture but leaves the button pressable; UseFearWard is what refuses the ward in
  // chapter one.
  SetFearWardAlpha(0.5f);
  co_await engine::NextFrame();
  // Checked after at least one frame, so outside chapter one the dimming is brief.
  co_await engine::Until([] { return QuestLink::CurrentQuestId() != "ChapterOne"; });
  SetFearWardAlpha(1.0f);
}

void GameScreenUIController::NoEnemyTextShow() { StartRoutine(NoEnemyText()); }

engine::Routine GameScreenUIController::NoEnemyText() {
  SetActive(noEnemyText.get(), true);
  co_await engine::Wait(2.0);
  SetActive(noEnemyText.get(), false);
}

}  // namespace game
