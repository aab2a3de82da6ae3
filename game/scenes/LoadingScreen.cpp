/*
 * Passes the scene loaders' calls on to the loading scene's UI controller. When no controller is
 * found, Shown and Hide run their callback at once so the caller's sequence still goes on, and
 * progress is ignored.
 */
#include "game/scenes/LoadingScreen.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/SimpleSceneManager.h"

namespace game {

LodingScreenUIController* LoadingScreen::UIController() {
  if (!_inited) {
    // Set before the search, so a failed search is not repeated; the first call has to come when
    // the controller already exists.
    _inited = true;
    _uiController = engine::SceneManager::FindObjectOfType<LodingScreenUIController>(true);
    if (auto* ui = _uiController.get()) ui->SetFadeSpeed(3.0f);
  }
  return _uiController.get();
}

std::shared_ptr<LoadingScreen> LoadingScreen::StartGameLevel() {
  auto screen = std::make_shared<LoadingScreen>();
  // The callback waits in the UI until the fade ends. A weak pointer keeps it from owning the
  // screen, so the caller must hold the returned pointer or the level is not loaded.
  std::weak_ptr<LoadingScreen> weak = screen;
  screen->Shown([weak] {
    auto self = weak.lock();
    if (!self) return;
    const auto name = NameOf(ScenesName::GameLevel);
    SimpleSceneManager::LoadAdditively(name, nullptr);
    // The operation is looked up by scene name, so the load has to be requested first.
    self->_loadingProcess = SimpleSceneManager::GetLoadingAsyncOperation(name);
    self->AddProgress(self->_loadingProcess);
  });
  return screen;
}

void LoadingScreen::Shown(Callback callback) {
  if (auto* ui = UIController()) {
    ui->Shown(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void LoadingScreen::Hide(Callback callback) {
  engine::Log::Info("LOADING DONE. EVENT RECIEVED");
  if (auto* ui = UIController()) {
    ui->Hide(std::move(callback));
  } else if (callback) {
    callback();
  }
}

void LoadingScreen::AddProgress(std::shared_ptr<engine::AsyncOperation> progress) {
  if (auto* ui = UIController()) ui->AddProgress(std::move(progress));
}

}  // namespace game
