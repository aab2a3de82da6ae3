#include "content/Scenes.h"

#include <filesystem>
#include <system_error>

#include "content/LevelScenes.h"
#include "content/Showroom.h"
#include "content/level/Level.h"
#include "content/menu/LevelOptionsLink.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "engine/core/SceneManager.h"
#include "game/core/Enums.h"
#include "game/ui/UIController.h"

namespace content {

namespace {

// The game level: the playable arena stands in for the house until the house is built. It starts
// with its clock frozen, behind the loading screen, and has the options panel of the menus.
void BuildGameLevel(const menu::MenuSceneOptions& menus) {
  if (!BuildLevelScene("PlayableArena", LevelSceneOptions{.sounds = true})) return;
  if (auto* ui = engine::SceneManager::FindObjectOfType<game::UIController>(true)) ui->_freezeOnStart = true;
  engine::Canvas* canvas = menu::MenuCanvas("LevelMenuCanvas", 20);
  game::OptionsUIController* options = menu::BuildOptionsPanel(canvas->transform(), menus);
  engine::GameObject::Create("LevelOptionsLink")->AddComponent<menu::LevelOptionsLink>()->_options = options;
}

}  // namespace

void RegisterScenes() {
  for (const std::string& name : LevelNames()) RegisterLevelScene(name, LevelSceneOptions{.sounds = true});
  std::error_code ec;
  menu::MenuSceneOptions menus;
  if (std::filesystem::is_directory(level::AssetDirectory(), ec)) {
    RegisterShowroom(level::AssetDirectory());
    menus.assetDirectory = level::AssetDirectory();
  }
  menu::RegisterMenuScenes(menus);
  engine::SceneManager::Register(std::string(game::NameOf(game::ScenesName::GameLevel)),
                                 [menus](engine::Scene&) { BuildGameLevel(menus); });
}

}  // namespace content
