#pragma once
// Boards across a doorway, a heap of rubble: cleared with the required tool, it plays its
// destruction, makes the player's noise, stops blocking the way and is gone `_destroyDelay`
// seconds later.
#include <string>

#include "game/world/InvolveComponent.h"

namespace game {

class InvolveObstacle : public InvolveComponent {
 public:
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  // Scene data.
  std::string _animationTrigger = "Destroy";
  float _destroyDelay = 1.0f;  // seconds
};

}  // namespace game
