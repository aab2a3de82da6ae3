#include "content/Scenes.h"

#include <filesystem>
#include <system_error>

#include "content/LevelScenes.h"
#include "content/Showroom.h"
#include "content/level/Level.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalScope.h"
#include "game/core/Enums.h"
#include "game/ui/UIController.h"

namespace content {

namespace {

// The game level: the playable arena stands in for the house until the house is built. It starts
// with its clock frozen, behind the loading screen, and has the options panel of the menus.
// The level's UI hub in the scene being built (the scene is not searchable before it is loaded).
game::UIController* UiOf(engine::Scene& scene) {
  for (engine::GameObject* root : scene.GetRootGameObjects())
    if (auto* ui = root->GetComponentInChildren<game::UIController>(true)) return ui;
  return nullptr;
}

void BuildGameLevel(engine::Scene& scene, const menu::MenuSceneOptions& menus) {
  if (!BuildLevelScene("PlayableArena", LevelSceneOptions{.sounds = true})) return;
  if (auto* ui = UiOf(scene)) ui->_freezeOnStart = true;
  engine::Canvas* canvas = menu::MenuCanvas("LevelMenuCanvas", 20);
  game::OptionsUIController* options = menu::BuildOptionsPanel(canvas->transform(), menus);
  // The HUD's options button and Esc open the menus' options panel; while it is up it takes the
  // keys (Esc goes back) and the arrows move between its controls.
  if (auto* ui = UiOf(scene); ui && options) {
    ui->_optionsUIController = options;
    if (auto* screen = options->_screen.get()) screen->AddComponent<engine::ModalScope>();
    if (auto* back = options->_backBtn.get()) back->actionAxis = "Options";
  }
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
                                 [menus](engine::Scene& scene) { BuildGameLevel(scene, menus); });
}

}  // namespace content
