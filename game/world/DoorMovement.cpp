/*
 * Start saves each leaf's pose, ChangeDoorStates picks the next state and raises _isAnimating, and
 * Update turns the one leaf that state concerns until it arrives. Targets are built from the saved
 * rotations, not the current ones, so repeated cycles add up no error. The leaves must therefore
 * stand closed when Start runs.
 */
#include "game/world/DoorMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

DoorMovement::Pose DoorMovement::Save(engine::GameObject* leaf) {
  Pose pose;
  if (!leaf) return pose;
  pose.position = leaf->transform().localPosition();
  pose.rotation = leaf->transform().localRotation();
  pose.scale = leaf->transform().localScale();
  return pose;
}

void DoorMovement::Start() {
  _leftDoorStable = Save(LeftDoor.get());
  _rightDoorStable = Save(RightDoor.get());
}

void DoorMovement::ChangeDoorStates() {
  if (_isAnimating) return;
  const auto state = static_cast<std::int32_t>(_doorState);
  // Adding one relies on the enum's order: BothClosed, LeftOpen, RightOpen, LeftClosed,
  // RightClosed.
  if (state >= static_cast<std::int32_t>(DoorState::BothClosed) && state <= static_cast<std::int32_t>(DoorState::LeftClosed))
    _doorState = static_cast<DoorState>(state + 1);
  _isAnimating = true;
}

void DoorMovement::Update() {
  if (!_isAnimating) return;
  engine::GameObject* leaf = nullptr;
  engine::Quaternion target;
  switch (_doorState) {
    case DoorState::LeftOpen:
      leaf = LeftDoor.get();
      target = _leftDoorStable.rotation * engine::Quat::Euler(0.0f, -Angle, 0.0f);
      break;
    case DoorState::RightOpen:
      leaf = RightDoor.get();
      target = _rightDoorStable.rotation * engine::Quat::Euler(0.0f, Angle, 0.0f);
      break;
    case DoorState::LeftClosed:
      leaf = LeftDoor.get();
      target = _leftDoorStable.rotation;
      break;
    case DoorState::RightClosed:
      leaf = RightDoor.get();
      target = _rightDoorStable.rotation;
      break;
    case DoorState::BothClosed: break;
  }
  // Stays true when there is no leaf to turn, so a missing leaf ends its step in one frame instead
  // of blocking the cycle.
  bool arrived = true;
  if (leaf) {
    engine::Transform& t = leaf->transform();
    t.SetLocalRotation(engine::Quat::RotateTowards(t.localRotation(), target, Speed * engine::Time::deltaTime()));
    arrived = engine::Quat::Angle(t.localRotation(), target) < 0.01f;
  }
  if (!arrived) return;
  _isAnimating = false;
  // Closes the cycle: RightClosed lies outside the range that ChangeDoorStates advances, while
  // BothClosed leads on to LeftOpen again.
  if (_doorState == DoorState::RightClosed) _doorState = DoorState::BothClosed;
}

}  // namespace game
