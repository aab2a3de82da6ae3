/*
 * Registers the first holder to wake and keeps it across scenes, so the mode chosen in the menu is
 * still there when the game level or UnlockComplexity reads it.
 */
#include "game/core/EnemyBehaviourController.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/EngineGeneration.h"

namespace game {

engine::Ref<EnemyBehaviourController>& EnemyBehaviourController::Registration() {
  // A registration from an earlier engine is dropped before anyone can read it, so every access
  // goes through here rather than to _instance.
  if (CurrentEngineGeneration() != _generation) {
    _generation = CurrentEngineGeneration();
    _instance.reset();
  }
  return _instance;
}

EnemyBehaviourController* EnemyBehaviourController::instance() { return Registration().get(); }

void EnemyBehaviourController::Awake() {
  auto& registered = Registration();
  if (registered && registered.get() != this) {
    // Returning before the lines below keeps the first holder registered and its mode unchanged
    // when the first scene loads again.
    engine::Destroy(&gameObject());
    return;
  }
  registered = engine::Ref<EnemyBehaviourController>(this);
  engine::SceneManager::DontDestroyOnLoad(&gameObject());
  _currentState = ButcherBehaviourEnum::Normal;
}

void EnemyBehaviourController::SetState() {
  engine::Image* image = CurrentImage.get();
  // Any mode but Ghost switches to Ghost, Polterheist included, and the way back always leads to
  // Normal. The mode changes even without an image.
  if (_currentState != ButcherBehaviourEnum::Ghost) {
    if (image) image->sprite = ActiveButton;
    _currentState = ButcherBehaviourEnum::Ghost;
  } else {
    if (image) image->sprite = NotActiveButton;
    _currentState = ButcherBehaviourEnum::Normal;
  }
}

}  // namespace game
