/*
 * Turns objects by multiplying small Euler steps onto their local rotation. One component scales
 * its step by the frame time, the other saves up time and spends it in fixed steps.
 */
#include "game/world/Rotators.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ObjectRotator::Awake() {
  if (!_randomizeStartRotation) return;
  auto angle = [](bool axis) { return axis ? static_cast<float>(engine::Random::Range(0, 360)) : 0.0f; };
  const float x = angle(_x);
  const float y = angle(_y);
  const float z = angle(_z);
  transform().SetLocalRotation(transform().localRotation() * engine::Quat::Euler(x, y, z));
}

void ObjectRotator::OnEnable() {
  // Flips the current sign, so the speed keeps its size however often the object is enabled.
  if (_randomizeStartRotation && engine::Random::Range(0, 2) == 0) _rotationSpeed = -_rotationSpeed;
}

void ObjectRotator::LateUpdate() {
  if (!_x && !_y && !_z) return;
  const float step = _rotationSpeed * engine::Time::deltaTime() * 10.0f;
  transform().SetLocalRotation(transform().localRotation() *
                               engine::Quat::Euler(_x ? step : 0.0f, _y ? step : 0.0f, _z ? step : 0.0f));
}

void SimpleRotater::Update() {
  _pending += engine::Time::deltaTime();
  // A 0.05 second frame makes two steps and carries 0.01 seconds over to the next frame.
  while (_pending >= kPhysicsStep) {
    _pending -= kPhysicsStep;
    transform().SetLocalRotation(transform().localRotation() * engine::Quat::Euler(XSpeed, YSpeed, ZSpeed));
  }
}

}  // namespace game
