#include "content/menu/LevelOptionsLink.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"

namespace content::menu {

void BuildLevelOptions(engine::GameObject& canvasObject, const MenuSceneOptions& options) {
  // Over the HUD, under the loading screen.
  engine::Canvas* canvas = MenuCanvas(canvasObject, 20);
  game::OptionsUIController* panel = BuildOptionsPanel(canvas->transform(), options);
  canvasObject.AddComponent<LevelOptionsLink>()->_options = panel;
}

}  // namespace content::menu
