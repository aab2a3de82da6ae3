#pragma once
// A window pane or glass door to break: it shatters into falling pieces, makes the player's
// noise, stops blocking the way and is gone 2 seconds later.
#include "engine/core/Object.h"
#include "engine/graphics/BreakableGlass.h"
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveGlassObstacle : public InvolveComponent {
 public:
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  // Scene data: the glass effect (on this object or a child when not set).
  engine::Ref<engine::BreakableGlass> _window;
};

}  // namespace game
