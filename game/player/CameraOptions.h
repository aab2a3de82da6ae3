#pragma once
// The player's own choices for the view, on the player's camera: its field of view, and a gentle
// head-bob while walking (a little more while sprinting) that the player may switch off. The bob
// follows the distance walked, so standing still holds the view steady; it rests while the mover
// is off (hiding, cut-scenes, death), when the camera belongs to its animation.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/FirstPersonController.h"

namespace game {

class CameraOptions : public engine::Component {
 public:
  static constexpr float kBobHeight = 0.035f;  // metres, up and down
  static constexpr float kBobSway = 0.02f;     // metres, side to side
  static constexpr float kStride = 1.5f;       // metres walked per full bob

  void Awake() override;
  void LateUpdate() override;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::FirstPersonController> _mover;

  float phase() const { return _phase; }

 private:
  engine::Vector3 _rest{0.0f};
  float _phase = 0.0f;
  float _weight = 0.0f;  // eases the bob in and out
  bool _resting = true;
};

}  // namespace game
