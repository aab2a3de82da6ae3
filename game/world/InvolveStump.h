#pragma once
// Something that simply goes away when used (a cobweb, a loose plank). It checks no permission
// itself: the probe already has.
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveStump : public InvolveComponent {
 public:
  void Involve(bool makeNoize, Callback callback) override;
};

}  // namespace game
