#pragma once
// The playable arena's stand-in for a chapter script: it hands the lamp to the player when the
// lamp is picked up.
#include "engine/core/Component.h"

namespace content {

class ArenaScript : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace content
