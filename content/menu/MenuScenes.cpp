/*
 * Ties four scene names to the functions that build their contents. RegisterMenuScenes hands
 * SceneManager one builder per name, and a builder fills the scene it is given.
 */
#include "content/menu/MenuScenes.h"

#include "engine/core/SceneManager.h"
#include "game/core/Enums.h"

namespace content::menu {

void BuildStartScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene, const MenuSceneOptions& options);
void BuildLoadingScene(engine::Scene& scene);
void BuildAchievementsScene(engine::Scene& scene);

void RegisterMenuScenes(const MenuSceneOptions& options) {
  engine::SceneManager::Register(kStartScene, [](engine::Scene& scene) { BuildStartScene(scene); });
  // The options are captured by value, so the builder keeps its own copy and does not depend on
  // the caller's object when the scene is built later.
  engine::SceneManager::Register(std::string(game::NameOf(game::ScenesName::MainMenu)),
                                 [options](engine::Scene& scene) { BuildMainMenuScene(scene, options); });
  engine::SceneManager::Register(std::string(game::NameOf(game::ScenesName::Loading)),
                                 [](engine::Scene& scene) { BuildLoadingScene(scene); });
  engine::SceneManager::Register(std::string(game::NameOf(game::ScenesName::Achievements)),
                                 [](engine::Scene& scene) { BuildAchievementsScene(scene); });
}

}  // namespace content::menu
