#pragma once
// Sits in the start scene, the first one the game opens. When created it lets the rating prompt
// appear once more in this run, remembers the start scene as the scene last seen, and replaces
// everything with the main menu.
#include "engine/core/Component.h"

namespace game {

class ApplicationStartPoint : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
