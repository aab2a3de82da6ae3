/*
 * Relays the clicks of three buttons to three events and switches which button's object is active.
 * The state is not stored anywhere else: it is simply whichever face is shown.
 */
#include "game/ui/StateButton.h"

#include "engine/core/GameObject.h"

namespace game {

void StateButton::Awake() {
  // The event is raised at click time, so listeners that subscribe after Awake are reached too.
  if (auto* b = _activeBtn.get()) b->onClick.Subscribe([this] { OnActiveButtonClick.Invoke(); }, this);
  if (auto* b = _unactiveBtn.get()) b->onClick.Subscribe([this] { OnUnactiveButtonClick.Invoke(); }, this);
  if (auto* b = _loadingBtn.get()) b->onClick.Subscribe([this] { OnLoadingButtonClick.Invoke(); }, this);
}

void StateButton::OnDestroy() {
  for (auto* b : {_activeBtn.get(), _unactiveBtn.get(), _loadingBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
}

void StateButton::ShowOnly(const engine::Button* shown) {
  // Faces are compared by address. If the requested face is missing, the argument is null, matches
  // none of the others, and all existing faces are hidden.
  for (auto* b : {_activeBtn.get(), _unactiveBtn.get(), _loadingBtn.get()})
    if (b) b->gameObject().SetActive(b == shown);
}

void StateButton::ChangeStateToActive() { ShowOnly(_activeBtn.get()); }
void StateButton::ChangeStateToUnactive() { ShowOnly(_unactiveBtn.get()); }
void StateButton::ChangeStateToLoading() { ShowOnly(_loadingBtn.get()); }

}  // namespace game
