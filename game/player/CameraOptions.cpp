/*
 * Each LateUpdate sets the field of view, then either returns the camera to `_rest` or offsets it
 * from there by a bob built from `_phase`, the place in the stride, and `_weight`, the share of
 * the bob that shows.
 */
#include "game/player/CameraOptions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PlayerOptions.h"

namespace game {

void CameraOptions::Awake() {
  if (!_camera) _camera = GetComponent<engine::Camera>();
  _rest = transform().localPosition();
}

void CameraOptions::LateUpdate() {
  if (auto* camera = _camera.get()) camera->fieldOfView = PlayerOptions::FieldOfView();

  engine::FirstPersonController* mover = _mover.get();
  const bool moving = mover && mover->isActiveAndEnabled() && mover->currentSpeed() > 0.05f;
  const bool bob = PlayerOptions::HeadBob() && mover && mover->isActiveAndEnabled();
  if (!bob) {
    // Hand the camera back where it rests, once, and leave it to whoever moves it now.
    if (!_resting) transform().SetLocalPosition(_rest);
    _resting = true;
    _weight = 0.0f;
    return;
  }
  // The bob starts from wherever the camera was left, since others may have moved it in the
  // meantime.
  if (_resting) _rest = transform().localPosition();
  _resting = false;
  const float dt = engine::Time::deltaTime();
  // Full strength takes a quarter of a second: 0.25 s * 4 = 1.
  _weight = std::clamp(_weight + (moving ? dt : -dt) * 4.0f, 0.0f, 1.0f);
  // At 3 m/s, half a second covers 1.5 m, which is one whole phase, and fmod wraps it to 0.
  if (moving) _phase = std::fmod(_phase + mover->currentSpeed() * dt / kStride, 1.0f);
  const float angle = _phase * 2.0f * 3.14159265f;
  const float up = std::abs(std::sin(angle)) * kBobHeight;  // a step lifts the head twice a stride
  const float side = std::sin(angle) * kBobSway;
  transform().SetLocalPosition(_rest + engine::Vector3(side, up, 0.0f) * _weight);
}

}  // namespace game
