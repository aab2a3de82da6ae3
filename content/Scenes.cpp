#include "content/Scenes.h"

#include <filesystem>
#include <system_error>

#include "content/PlayableArena.h"
#include "content/TestArena.h"
#include "content/menu/LevelOptionsLink.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "engine/core/SceneManager.h"
#include "game/core/Enums.h"

namespace content {

namespace {

// The game level: the playable arena stands in for the house until the house is built. It starts
// with its clock frozen, behind the loading screen, and has the options panel of the menus.
void BuildGameLevel(engine::Scene& scene, PlayableArenaOptions arena, const menu::MenuSceneOptions& menus) {
  arena.freezeOnStart = true;
  BuildPlayableArena(scene, arena);
  engine::Canvas* canvas = menu::MenuCanvas("LevelMenuCanvas", 20);
  game::OptionsUIController* options = menu::BuildOptionsPanel(canvas->transform(), menus);
  engine::GameObject::Create("LevelOptionsLink")->AddComponent<menu::LevelOptionsLink>()->_options = options;
}

}  // namespace

void RegisterScenes() {
  RegisterTestArena();
  PlayableArenaOptions arena;
  menu::MenuSceneOptions menus;
#ifdef FIVELOCKS_ASSET_DIR
  std::error_code ec;
  if (std::filesystem::is_directory(FIVELOCKS_ASSET_DIR, ec)) {
    arena.assetDirectory = std::filesystem::path(FIVELOCKS_ASSET_DIR);
    menus.assetDirectory = arena.assetDirectory;
  }
#endif
  RegisterPlayableArena(arena);
  menu::RegisterMenuScenes(menus);
  engine::SceneManager::Register(std::string(game::NameOf(game::ScenesName::GameLevel)),
                                 [arena, menus](engine::Scene& scene) { BuildGameLevel(scene, arena, menus); });
}

}  // namespace content
