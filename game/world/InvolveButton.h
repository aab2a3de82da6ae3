#pragma once
// A switch or button in the house: using it raises its scene-bound event, nothing else.
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveButton : public InvolveComponent {
 public:
  void Involve(bool makeNoize, Callback callback) override;

  engine::Event<> OnClick;
};

}  // namespace game
