/*
 * Controls when the death screen's restart button becomes usable and reloads the level once it is
 * pressed. A game over disables the button and starts the delay, except on the test branch, where
 * the button is active at once.
 */
#include "game/progress/SaveGameProgress.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SettingsTest.h"
#include "game/ui/UIController.h"

namespace game {

void SaveGameProgress::OnGameOver() {
  auto* ui = UIController::Instance();
  if (SettingsTest::TestBranchActive()) {
    if (ui) ui->ActivateSaveGameButton();
    return;
  }
  if (ui) ui->DeactivateSaveGameButton();
  // A second game over within the delay starts the wait afresh, so the earlier routine cannot
  // enable the button too soon.
  StopRoutine(ignoreLoading);
  ignoreLoading = StartRoutine(EnableButtonLater());
  engine::Log::Info("show ads");
}

engine::Routine SaveGameProgress::EnableButtonLater() {
  co_await engine::Wait(kButtonDelay);
  if (auto* ui = UIController::Instance()) ui->ActivateSaveGameButton();
}

void SaveGameProgress::ResumeGame() {
  auto* ui = UIController::Instance();
  if (SettingsTest::TestBranchActive() && ui) ui->DeactivateSaveGameButton();
  if (ui) ui->DisableDeathPanel();
  ReloadLevel();
}

void SaveGameProgress::ReloadLevel() {
  constexpr const char* kLoading = "Loading";
  if (engine::SceneManager::IsRegistered(kLoading)) {
    engine::SceneManager::LoadScene(kLoading);
    return;
  }
  if (engine::Scene* level = engine::SceneManager::GetActiveScene()) {
    // The name is held in a local copy, so it does not depend on the scene about to be replaced.
    const std::string name = level->name();
    engine::SceneManager::LoadScene(name);
  }
}

}  // namespace game
