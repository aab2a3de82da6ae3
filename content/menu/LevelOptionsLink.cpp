#include "content/menu/LevelOptionsLink.h"

#include "engine/core/Log.h"
#include "engine/ui/InputAxes.h"
#include "game/scenes/ScenesService.h"
#include "game/ui/UIController.h"

namespace content::menu {

void LevelOptionsLink::Start() {
  game::OptionsUIController* options = _options.get();
  if (!options) return;
  options->OnBackButton.Subscribe([this] {
    if (auto* o = _options.get()) o->Hide();
  }, this);
  options->OnMainMenuButton.Subscribe([] {
    engine::Log::Info("show ads");
    game::ScenesService::OpenMainMenu();
  }, this);
  if (auto* ui = game::UIController::Instance())
    if (auto* screen = ui->_gameScreenUIController.get())
      screen->OnOptionsButtonClick.Subscribe([this] {
        if (auto* o = _options.get()) o->Shown();
      }, this);
}

void LevelOptionsLink::Update() {
  game::OptionsUIController* options = _options.get();
  if (!options || engine::InputAxes::Get("Options") <= 0.0f) return;
  if (options->IsShown()) {
    options->BackButton();
  } else {
    options->Shown();
  }
}

void LevelOptionsLink::OnDestroy() {
  if (auto* options = _options.get()) {
    options->OnBackButton.UnsubscribeOwner(this);
    options->OnMainMenuButton.UnsubscribeOwner(this);
  }
  if (auto* ui = game::UIController::Instance())
    if (auto* screen = ui->_gameScreenUIController.get()) screen->OnOptionsButtonClick.UnsubscribeOwner(this);
}

}  // namespace content::menu
