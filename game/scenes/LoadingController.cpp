/*
 * Connects the loading scene's UI to the screen object that loads the level. With no behaviour
 * controller the mode counts as Normal, so the ghost notice is hidden.
 */
#include "game/scenes/LoadingController.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/EnemyBehaviourController.h"

namespace game {

void LoadingController::Start() {
  auto* holder = EnemyBehaviourController::instance();
  const ButcherBehaviourEnum mode = holder ? holder->CurrentState() : ButcherBehaviourEnum::Normal;
  engine::Log::Info(std::string(NameOf(mode)));
  if (mode != ButcherBehaviourEnum::Ghost)
    if (auto* notice = GhostModeText.get()) notice->SetActive(false);

  // This member keeps the screen alive: the load callback holds only a weak pointer and does
  // nothing once the screen is gone.
  _loadingScreen = LoadingScreen::StartGameLevel();
  if (auto* ui = _uiController.get()) {
    std::weak_ptr<LoadingScreen> screen = _loadingScreen;
    ui->SceneLoadingFinishedEvent.Subscribe(
        [screen](LodingScreenUIController::Callback callback) {
          if (auto s = screen.lock()) s->Hide(std::move(callback));
        },
        this);
    engine::Log::Info("Listener to scene load finish binded");
  }
}

void LoadingController::OnDestroy() {
  // Removes the handler by the same owner it was subscribed with.
  if (auto* ui = _uiController.get()) ui->SceneLoadingFinishedEvent.UnsubscribeOwner(this);
}

}  // namespace game
