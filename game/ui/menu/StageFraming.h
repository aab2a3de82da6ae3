#pragma once
// Keeps a row of figures in view whatever the window's shape: the camera on this object looks at
// a row `halfWidth` metres either side of its middle, `distance` metres away, and its vertical
// field of view widens on a narrow window until the whole row fits (never below `fieldOfView`).
#include "engine/core/Component.h"

namespace game {

class StageFraming : public engine::Component {
 public:
  void Start() override { Frame(); }
  // Before the markers under the figures are placed (they follow in LateUpdate).
  void Update() override { Frame(); }

  // The vertical field of view (degrees) that shows the row across `aspect` (width / height).
  static float FieldOfViewFor(float halfWidth, float distance, float aspect, float fieldOfView);

  float halfWidth = 4.5f;    // metres, from the row's middle to past its last figure's side
  float distance = 7.4f;     // metres, from the camera to the row
  float fieldOfView = 40.0f; // degrees, on a wide window

 private:
  void Frame();
};

}  // namespace game
