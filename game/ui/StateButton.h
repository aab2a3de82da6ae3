#pragma once
// One button with three faces: usable, unusable and waiting. Exactly one face is shown; each face
// raises its own event when pressed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace game {

class StateButton : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void ChangeStateToActive();
  void ChangeStateToUnactive();
  void ChangeStateToLoading();

  engine::Event<> OnActiveButtonClick;
  engine::Event<> OnUnactiveButtonClick;
  engine::Event<> OnLoadingButtonClick;

  // Any face may be missing.
  engine::Ref<engine::Button> _activeBtn;
  engine::Ref<engine::Button> _unactiveBtn;
  engine::Ref<engine::Button> _loadingBtn;

 private:
  void ShowOnly(const engine::Button* shown);
};

}  // namespace game
