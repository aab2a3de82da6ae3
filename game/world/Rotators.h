#pragma once
// Props that turn: a ceiling fan, a swinging lamp, a spinning wheel.
#include "engine/core/Component.h"

namespace game {

// Turns by `_rotationSpeed` × 10 degrees per second of game time about each chosen local axis,
// after the frame's updates. With `_randomizeStartRotation` it starts at a random angle and, each
// time it is enabled, turns one way or the other at random.
class ObjectRotator : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

  // Scene data.
  float _rotationSpeed = 1.0f;
  bool _randomizeStartRotation = true;
  bool _x = false;
  bool _y = true;
  bool _z = false;
};

// Turns by (XSpeed, YSpeed, ZSpeed) degrees in its own space every physics step (50 per second of
// game time), whatever the frame rate.
class SimpleRotater : public engine::Component {
 public:
  static constexpr float kPhysicsStep = 0.02f;  // seconds

  void Update() override;

  float XSpeed = 0.0f;
  float YSpeed = 0.0f;
  float ZSpeed = 0.0f;

 private:
  float _pending = 0.0f;  // game time not yet turned, seconds
};

}  // namespace game
