/*
 * Clears the stored `RateShown` key and saves the scene name before loading the menu, while the
 * start scene is still current.
 */
#include "game/scenes/ApplicationStartPoint.h"

#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/progress/SceneNameSaver.h"

namespace game {

void ApplicationStartPoint::Awake() {
  engine::Prefs::DeleteKey(keys::RateShown);
  if (auto* saver = SceneNameSaver::Instance()) saver->SaveCurrentSceneName();
  engine::SceneManager::LoadScene(NameOf(ScenesName::MainMenu));
}

}  // namespace game
