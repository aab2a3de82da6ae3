/*
 * Writes the active scene's name to the settings store, from which PreviosScene reads it back at
 * each call. With no active scene an empty name replaces the earlier one.
 */
#include "game/progress/SceneNameSaver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

void SceneNameSaver::SaveCurrentSceneName() {
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string name = active ? active->name() : std::string();
  Prefs::SetString(keys::SceneNumber, name);
  _previosScene = PreviosScene();
  engine::Log::Info("Scene" + name + " saved.");
}

std::string SceneNameSaver::PreviosScene() const { return Prefs::GetString(keys::SceneNumber, ""); }

}  // namespace game
