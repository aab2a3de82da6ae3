/*
 * Shows hint objects in answer to player, input and inventory events. Awake registers the tutorial
 * with the UI and subscribes the lamp and code part hints, which work whether or not the tutorial
 * runs. StartTutorial subscribes the rest and shows the joystick hint; from there the handlers
 * hide a hint and often bring up the next, until the use of _involveDoor leads to EndTutorial.
 * Subscriptions carry this object as owner, so EndTutorial and OnDestroy have to undo them before
 * it goes.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "game/core/MonoHelper.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteraction.h"
#include "game/progress/Keys.h"
#include "game/ui/InventoryUIController.h"
#include "game/world/InvolveComponent.h"

namespace game {

// A reference set in the scene wins; otherwise the current player instance is used, which may be
// null.
PlayerController* TutorialController::Player() const {
  return _playerController ? _playerController.get() : PlayerController::Instance();
}

PlayerInteraction* TutorialController::Probe() const {
  if (_playerInteraction) return _playerInteraction.get();
  PlayerController* player = Player();
  return player ? player->Interaction() : nullptr;
}

void TutorialController::Awake() {
  // The HUD is built in code: the level's tutorial introduces itself to it.
  if (auto* ui = UIController::Instance(); ui && !ui->_tutorialController)
    ui->_tutorialController = engine::Ref<InGameTutorial>(this);
  PlayerController* player = Player();
  if (!player) return;
  // Once the lamp has been found and its key stored, the event is not even listened to.
  if (!engine::Prefs::HasKey(keys::LampHelpDone)) {
    player->OnLampFound.Subscribe([this] { OnLampFound(); }, this);
    _lampSubscribed = true;
  }
  player->OnCodePartFound.Subscribe([this] { OnCodePartFound(); }, this);
  _codePartSubscribed = true;
}

void TutorialController::OnDestroy() {
  if (_running) EndTutorial();
  // EndTutorial leaves this subscription in place, so the task button can still dismiss _helpTask
  // after the tutorial has ended.
  if (engine::Button* button = _taskBtn.get()) button->onClick.UnsubscribeOwner(this);
  if (PlayerController* player = Player()) {
    player->OnLampFound.UnsubscribeOwner(this);
    player->OnCodePartFound.UnsubscribeOwner(this);
  }
}

void TutorialController::Show(const engine::Ref<engine::GameObject>& hint, bool shown) {
  if (engine::GameObject* go = hint.get()) go->SetActive(shown);
}

void TutorialController::ShowFor(const engine::Ref<engine::GameObject>& hint, float seconds, const char* name) {
  engine::GameObject* go = hint.get();
  if (!go) {
    engine::Log::Error(std::string("Tutorial hint ") + name + " is missing");
    return;
  }
  go->SetActive(true);
  // The delayed call looks the object up again, since the hint may be gone by the time it runs.
  engine::Ref<engine::GameObject> later(go);
  StartRoutine(MonoHelper::Delay(
      [later] {
        if (engine::GameObject* hidden = later.get()) hidden->SetActive(false);
      },
      seconds));
}

void TutorialController::StartTutorial() {
  if (engine::Prefs::HasKey(keys::WatchTutorial) || _running) return;
  _running = true;
  if (engine::Button* button = _taskBtn.get()) button->onClick.Subscribe([this] { Show(_helpTask, false); }, this);
  if (engine::Joystick* stick = _moveBtn.get()) stick->onDrag.Subscribe([this] { OnMoved(); }, this);
  if (engine::LookPad* pad = _rotateBtn.get()) pad->onDrag.Subscribe([this] { OnRotated(); }, this);
  if (PlayerInteraction* probe = Probe()) {
    probe->OnHaveIntaraction.Subscribe([this] { OnHaveInteraction(); }, this);
    probe->OnInteractionLost.Subscribe([this] { OnInteractionLost(); }, this);
    probe->OnPickUp.Subscribe([this](PickUpComponent* p) { OnPickedUp(p); }, this);
    probe->OnInvolve.Subscribe([this](InvolveComponent* i) { OnUsed(i); }, this);
    probe->OnHide.Subscribe([this](HideComponent* h) { OnHidden(h); }, this);
  }
  if (InventoryUIController* inventory = _inventoryUiController.get())
    inventory->OnShownDiscription.Subscribe([this] { Show(_helpItem, false); }, this);
  // Written at the start, not the end: a tutorial broken off halfway does not come back. Only the
  // key's presence is tested.
  engine::Prefs::SetFloat(keys::WatchTutorial, 1.0f);
  Show(_helpJoystik, true);
}

void TutorialController::EndTutorial() {
  _running = false;
  if (engine::Joystick* stick = _moveBtn.get()) stick->onDrag.UnsubscribeOwner(this);
  if (engine::LookPad* pad = _rotateBtn.get()) pad->onDrag.UnsubscribeOwner(this);
  if (PlayerInteraction* probe = Probe()) {
    probe->OnHaveIntaraction.UnsubscribeOwner(this);
    probe->OnInteractionLost.UnsubscribeOwner(this);
    probe->OnPickUp.UnsubscribeOwner(this);
    probe->OnInvolve.UnsubscribeOwner(this);
    probe->OnHide.UnsubscribeOwner(this);
  }
  if (InventoryUIController* inventory = _inventoryUiController.get()) inventory->OnShownDiscription.UnsubscribeOwner(this);
}

void TutorialController::OnMoved() {
  _moved = true;
  Show(_helpJoystik, false);
  // The stick reports further drags too; once the player has looked around, they must not bring
  // the rotate hint back.
  if (!_rotated) Show(_helpRotate, true);
}

void TutorialController::OnRotated() {
  _rotated = true;
  // Only the first look is of interest; further drags would each start the two delays below anew.
  if (engine::LookPad* pad = _rotateBtn.get()) pad->onDrag.UnsubscribeOwner(this);
  if (!_moved) return;
  // The rotate hint stays for 1 second and the task hint appears after 0.5, so both are visible
  // for about half a second.
  ShowFor(_helpRotate, 1.0f, "_helpRotate");
  engine::Ref<engine::GameObject> task = _helpTask;
  StartRoutine(MonoHelper::Delay(
      [task] {
        if (engine::GameObject* go = task.get()) go->SetActive(true);
      },
      0.5f));
}

void TutorialController::OnHaveInteraction() {
  PlayerInteraction* probe = Probe();
  if (!probe) return;
  // One hint at most, tested in this order; each kind stops appearing once the player has done it.
  if (probe->GetPickUpComponent()) {
    if (!_helpPickUpDone) Show(_helpPickUp, true);
  } else if (probe->GetInvolveComponent()) {
    if (!_helpInteractDone) Show(_helpInteract, true);
  } else if (probe->GetHideComponent()) {
    if (!_helpHideDone) Show(_helpHide, true);
  }
}

void TutorialController::OnInteractionLost() {
  // The event does not say which kind was in reach, so all three go.
  Show(_helpInteract, false);
  Show(_helpPickUp, false);
  Show(_helpHide, false);
}

void TutorialController::OnPickedUp(PickUpComponent* /*pickUp*/) {
  if (_helpPickUpDone) return;
  _helpPickUpDone = true;
  Show(_helpPickUp, false);
  // Opening the item's description or using _involveDoor hides this hint before its 4 seconds are
  // over.
  ShowFor(_helpItem, 4.0f, "_helpItem");
}

void TutorialController::OnUsed(InvolveComponent* involve) {
  if (involve && involve == _involveDoor.get()) {
    Show(_helpItem, false);
    EndTutorial();
  }
  if (_helpInteractDone) return;
  _helpInteractDone = true;
  Show(_helpInteract, false);
  ShowFor(_helpNoize, 2.5f, "_helpNoize");
}

void TutorialController::OnHidden(HideComponent* /*hide*/) {
  if (_helpHideDone) return;
  _helpHideDone = true;
  Show(_helpHide, false);
  ShowFor(_helpOnHide, 3.5f, "_helpOnHide");
}

void TutorialController::OnLampFound() {
  engine::Prefs::SetString(keys::LampHelpDone, "True");
  if (PlayerController* player = Player()) player->OnLampFound.UnsubscribeOwner(this);
  _lampSubscribed = false;
  if (_helpLamp)
    ShowFor(_helpLamp, 4.0f, "_helpLamp");
  else
    engine::Log::Error("Lamp tutorial object is null. Error!");
}

void TutorialController::OnCodePartFound() {
  // The first part shows the hint, and the second only ends the subscription. The flag is not
  // stored, so a new controller shows the hint again.
  if (!_codePartHelpDone) {
    _codePartHelpDone = true;
    ShowFor(_helpCodePart, 4.0f, "_helpCodePart");
    return;
  }
  if (PlayerController* player = Player()) player->OnCodePartFound.UnsubscribeOwner(this);
  _codePartSubscribed = false;
}

}  // namespace game
