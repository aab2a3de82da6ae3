#pragma once
// Keeps the reflection probe of its object under the floor at height 0, mirroring the main
// camera, and has it capture again every frame: a floor that reflects what the player sees.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ReflectionProbe;
}

namespace game {

class ProbeRef : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::ReflectionProbe> _probe;
};

}  // namespace game
