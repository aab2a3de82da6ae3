#pragma once
// Keeps the enemy's behaviour mode for the run (normal, or the blind and deaf ghost mode). It is
// created in the first scene, survives scene changes, and a second one destroys itself. The
// main menu's ghost-mode button calls SetState, which also swaps the button's picture.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "game/core/Enums.h"

namespace game {

class EnemyBehaviourController : public engine::Component {
 public:
  // The one holder of this run; null before it was created.
  static EnemyBehaviourController* instance();

  void Awake() override;

  ButcherBehaviourEnum CurrentState() const { return _currentState; }
  void SetCurrentState(ButcherBehaviourEnum state) { _currentState = state; }

  // The ghost-mode toggle: switches the mode and shows the matching picture on the button.
  void SetState();

  // Scene data: the button's pictures with ghost mode on and off, and the button's image.
  std::shared_ptr<const engine::Sprite> ActiveButton;
  std::shared_ptr<const engine::Sprite> NotActiveButton;
  engine::Ref<engine::Image> CurrentImage;

 private:
  ButcherBehaviourEnum _currentState = ButcherBehaviourEnum::Normal;

  static inline engine::Ref<EnemyBehaviourController> _instance;
  static inline std::uint64_t _generation = 0;
  static engine::Ref<EnemyBehaviourController>& Registration();
};

}  // namespace game
