#pragma once
// The loading screen as the scene loaders see it: it drives the loading scene's
// LodingScreenUIController (found on first use) and lives in the "Loading" scene.
#include <memory>

#include "engine/core/Object.h"
#include "game/scenes/ILoadingScreen.h"
#include "game/scenes/LodingScreenUIController.h"

namespace game {

class LoadingScreen final : public ILoadingScreen, public std::enable_shared_from_this<LoadingScreen> {
 public:
  // A screen that waits to be shown by a scene loader.
  LoadingScreen() = default;
  // The loading scene's own start: the screen fades in (a full fade takes a third of a second)
  // and then loads the game level additively, following its progress.
  static std::shared_ptr<LoadingScreen> StartGameLevel();

  ScenesName Scene() const override { return ScenesName::Loading; }
  void Shown(Callback callback) override;
  // Logs "LOADING DONE. EVENT RECIEVED" and hands over to the screen.
  void Hide(Callback callback) override;
  void AddProgress(std::shared_ptr<engine::AsyncOperation> progress) override;

  // The game level's load once it was started (null before).
  const std::shared_ptr<engine::AsyncOperation>& loadingProcess() const { return _loadingProcess; }

 private:
  LodingScreenUIController* UIController();

  engine::Ref<LodingScreenUIController> _uiController;
  std::shared_ptr<engine::AsyncOperation> _loadingProcess;
  bool _inited = false;
};

}  // namespace game
