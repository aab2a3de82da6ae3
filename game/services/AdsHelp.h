#pragma once
// The tip beside the hint button that explains it, shown until the first hint has been granted.
#include "engine/core/Component.h"

namespace game {

class AdsHelp : public engine::Component {
 public:
  // Shows the tip only while "UseReward" is absent.
  void Show();
  // Stores "UseReward": the tip never shows again.
  void Use();
  void Hide();
};

}  // namespace game
