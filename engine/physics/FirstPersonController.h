#pragma once
// The first-person mover the game drives. The window or the automation driver feeds it the
// movement stick every frame; in the physics step it walks its object's CharacterController
// (added when missing) along the object's horizontal forward and right at
//     walking speed × deflection²,   deflection = stick magnitude clamped to 1,
// and lets it fall under gravity when off the ground. Disabled, it does not move at all.
#include "engine/core/Component.h"

namespace engine {

class CharacterController;

class FirstPersonController : public Component {
 public:
  FirstPersonController() = default;
  FirstPersonController(const FirstPersonController& other);

  // x to the right, y forward; held until the next call.
  void SetMoveInput(const Vector2& stick) { input_ = stick; }
  const Vector2& moveInput() const { return input_; }

  // Walking speed at full deflection, metres per second.
  void ChangeSpeed(float speed) { speed_ = speed; }
  float speed() const { return speed_; }
  // Speed of the last step, metres per second (walking speed × deflection²).
  float currentSpeed() const { return currentSpeed_; }

  // True from a step at a deflection above 0.99 until the game clears it or a step at a lower
  // deflection; the next step at full deflection sets it again.
  bool IsMaxSpeed() const { return isMaxSpeed_; }
  void SetIsMaxSpeed(bool value) { isMaxSpeed_ = value; }

  // Downward acceleration while off the ground, metres per second squared.
  float gravity() const { return gravity_; }
  void SetGravity(float metresPerSecondSquared) { gravity_ = metresPerSecondSquared; }

  // Puts the object at the pose with its character collider switched off for the move, then
  // back to what it was (so nothing between the two places blocks or is touched).
  void Teleport(const Vector3& position, const Quaternion& rotation);

  CharacterController* characterController() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Called by PhysicsWorld in the physics step.
  void PhysicsStep(float deltaTime);

 private:
  Vector2 input_{0.0f};
  float speed_ = 3.0f;
  float currentSpeed_ = 0.0f;
  float gravity_ = 9.81f;
  float verticalSpeed_ = 0.0f;
  bool isMaxSpeed_ = false;
  Ref<CharacterController> controller_;
};

}  // namespace engine
