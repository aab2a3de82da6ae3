#include "content/menu/LevelOptionsLink.h"

#include "engine/ui/Button.h"
#include "engine/ui/ModalScope.h"
#include "game/ui/UIController.h"

namespace content::menu {

// The level's UI hub takes the panel over: its options button and Esc open it, its back and
// main-menu buttons go through the hub (which counts the closings and leaves for the menu).
// While the panel is up it takes the keys (Esc goes back) and the arrows move between its controls.
void LevelOptionsLink::Start() {
  game::OptionsUIController* options = _options.get();
  if (!options) return;
  if (auto* screen = options->_screen.get(); screen && !screen->GetComponent<engine::ModalScope>())
    screen->AddComponent<engine::ModalScope>();
  if (auto* back = options->_backBtn.get()) back->actionAxis = "Options";
  if (auto* ui = game::UIController::Instance()) ui->SetOptionsPanel(options);
}

}  // namespace content::menu
