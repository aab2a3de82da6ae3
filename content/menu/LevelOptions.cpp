#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "game/ui/UIController.h"
#include "game/ui/menu/OptionsUIController.h"

namespace content::menu {

void BuildLevelOptions(engine::GameObject& canvasObject, game::UIController* hud, const MenuSceneOptions& options) {
  // Over the HUD, under the loading screen.
  engine::Canvas* canvas = MenuCanvas(canvasObject, 20);
  game::OptionsUIController* panel = BuildOptionsPanel(canvas->transform(), options);
  // The level's hub opens and closes it (its options button, Esc, the pad's Start) and leaves for
  // the menu from it.
  if (hud) hud->SetOptionsPanel(panel);
}

}  // namespace content::menu
