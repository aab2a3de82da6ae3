#pragma once
// Drives the test arena's walker from the input axes, as the game's player does: the stick
// ("Horizontal", "Vertical") walks, the look axes ("H", "Y") turn the body and tilt the view.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FirstPersonController;
class Transform;
}  // namespace engine

namespace content {

class ArenaWalkerControls : public engine::Component {
 public:
  // The turn is axis × frame time × this, degrees (the game's look speed at middle sensitivity).
  float rotationSpeed = 5.0f;
  // The view tilts no further than this up or down, degrees.
  float pitchLimit = 80.0f;

  void SetView(engine::Transform* view);
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::FirstPersonController> mover_;
  engine::Ref<engine::GameObject> view_;
  float pitch_ = 0.0f;
};

}  // namespace content
