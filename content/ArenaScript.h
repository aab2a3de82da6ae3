#pragma once
// The playable arena's stand-in for a chapter script and the tutorial: it hands the lamp to the
// player when the lamp is picked up, and the first time says what the lamp is for.
#include "engine/core/Component.h"

namespace content {

class ArenaScript : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace content
