/*
 * Lets the player pick a difficulty from a row of buttons. A press goes from the state button to
 * QualityBtn, which stores an unlocked level and raises its event; QualitySelector then redraws
 * the whole row from the stored level and tells its own listeners. The stored level is the single
 * source for what is shown.
 */
#include "game/ui/menu/QualitySelector.h"

#include "game/core/ComplexityController.h"

namespace game {

void QualityBtn::Awake() {
  // Only a press on the inactive face is listened to, so pressing the level already chosen does
  // nothing.
  if (auto* button = _stateButton.get()) button->OnUnactiveButtonClick.Subscribe([this] { ChangeQuality(); }, this);
}

void QualityBtn::OnDestroy() {
  if (auto* button = _stateButton.get()) button->OnUnactiveButtonClick.UnsubscribeOwner(this);
}

bool QualityBtn::unlockedQuality() const {
  switch (_quality) {
    case GameQuality::Normal: return true;
    case GameQuality::Hard: return ComplexityController::HardUnlocked();
    case GameQuality::Insane: return ComplexityController::InsaneUnlocked();
  }
  // Reached only by a value outside the three levels, which counts as locked.
  return false;
}

void QualityBtn::ChangeQuality() {
  if (!unlockedQuality()) return;
  // Must come before the event: the selector's answer to it reads the stored level back, and would
  // otherwise redraw the old choice.
  ComplexityController::SetComplexity(_quality);
  OnChangeQuality.Invoke(_quality);
}

void QualityBtn::Activate() {
  // A locked level keeps the face it had; this does not switch it to the inactive one.
  if (auto* button = _stateButton.get(); button && unlockedQuality()) button->ChangeStateToActive();
}

void QualityBtn::Deactivate() {
  if (auto* button = _stateButton.get()) button->ChangeStateToUnactive();
}

void QualitySelector::OnEnable() {
  for (auto& ref : _btns)
    if (QualityBtn* button = ref.get())
      button->OnChangeQuality.Subscribe([this](GameQuality q) { OnChangeGameQuality(q); }, this);
  // The level may have changed while the selector was disabled and not listening, so the faces are
  // set again on each enable.
  UpdateStates();
}

void QualitySelector::OnDisable() {
  for (auto& ref : _btns)
    if (QualityBtn* button = ref.get()) button->OnChangeQuality.UnsubscribeOwner(this);
}

void QualitySelector::UpdateStates() {
  const GameQuality stored = ComplexityController::Complexity();
  for (auto& ref : _btns) {
    QualityBtn* button = ref.get();
    if (!button) continue;
    if (button->Quality() == stored) {
      button->Activate();
    } else {
      button->Deactivate();
    }
  }
}

// The level passed in is not needed, since UpdateStates reads the stored one. The row is redrawn
// before outside listeners hear of the change.
void QualitySelector::OnChangeGameQuality(GameQuality) {
  UpdateStates();
  OnChangeQuality.Invoke();
}

}  // namespace game
