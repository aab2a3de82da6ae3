#pragma once
// Keeps the enemy's behaviour mode for the run (normal, or the blind and deaf ghost mode). It is
// created in the first scene, survives scene changes, and a second one destroys itself. The
// main menu's ghost-mode button calls SetState, which also swaps the button's picture.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Enums.h"

namespace game {

class EnemyBehaviourController : public engine::Component {
 public:
  // The one holder of this run; null before it was created.
  static EnemyBehaviourController* instance();

  void Awake() override;

  ButcherBehaviourEnum CurrentState() const { return _currentState; }
  void SetCurrentState(ButcherBehaviourEnum state) { _currentState = state; }

  // The ghost-mode toggle.
  void SetState();

 private:
  ButcherBehaviourEnum _currentState = ButcherBehaviourEnum::Normal;

  static inline engine::Ref<EnemyBehaviourController> _instance;
  static inline std::uint64_t _generation = 0;
  static engine::Ref<EnemyBehaviourController>& Registration();
};

}  // namespace game
