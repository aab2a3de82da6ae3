#pragma once
// A two-leaf door that opens and closes one leaf at a time: each call moves it to its next state
// (left opens, right opens, left closes, right closes), turning that leaf toward its target at
// `Speed` degrees per second.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Enums.h"

namespace game {

class DoorMovement : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Ignored while a leaf is still turning.
  void ChangeDoorStates();

  DoorState State() const { return _doorState; }
  bool IsAnimating() const { return _isAnimating; }

  // Scene data.
  engine::Ref<engine::GameObject> LeftDoor;
  engine::Ref<engine::GameObject> RightDoor;
  float Angle = 90.0f;  // degrees a leaf opens by; the right leaf turns the other way
  float Speed = 90.0f;  // degrees per second

 private:
  struct Pose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};
  };
  static Pose Save(engine::GameObject* leaf);

  Pose _leftDoorStable;
  Pose _rightDoorStable;
  bool _isAnimating = false;
  DoorState _doorState = DoorState::BothClosed;
};

}  // namespace game
