#pragma once
// Joins a game level's options panel to the level's UI hub: Esc (or the pad's Start) and the HUD's
// options button open it, its back button closes it, and its main-menu button leaves for the menu.
#include "engine/core/Component.h"
#include "game/ui/menu/OptionsUIController.h"

namespace content::menu {

class LevelOptionsLink : public engine::Component {
 public:
  void Start() override;

  engine::Ref<game::OptionsUIController> _options;
};

}  // namespace content::menu
