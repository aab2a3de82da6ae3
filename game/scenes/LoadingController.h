#pragma once
// Starts the loading scene: says which enemy mode the coming game plays in (the ghost-mode notice
// stays up only in ghost mode), creates the loading screen that loads the game level, and lets
// the screen's load-finished event reach it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/scenes/LoadingScreen.h"
#include "game/scenes/LodingScreenUIController.h"

namespace game {

class LoadingController : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

  engine::Ref<LodingScreenUIController> _uiController;
  engine::Ref<engine::GameObject> _banner;
  engine::Ref<engine::GameObject> GhostModeText;

  const std::shared_ptr<LoadingScreen>& loadingScreen() const { return _loadingScreen; }

 private:
  std::shared_ptr<LoadingScreen> _loadingScreen;
};

}  // namespace game
