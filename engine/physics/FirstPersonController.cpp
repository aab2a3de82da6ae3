/*
 * Turns the stored input into one capsule movement per physics step. Enabling registers this
 * component as a mover with the physics world, which needs the controller that Awake finds or
 * adds. Each step derives a walking speed and heading from the input, adds a vertical speed
 * carried between steps, and lets the returned collision flags cancel that speed.
 */
#include "engine/physics/FirstPersonController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kMaxDeflectionForSprint = 0.99f;
constexpr float kTerminalSpeed = 50.0f;  // metres per second, so a long fall stays sweepable

// Dropping y before normalising keeps the walking speed the same when the object is pitched up or
// down.
Vector3 Horizontal(const Vector3& v) { return Normalized(Vector3(v.x, 0.0f, v.z)); }
}  // namespace

// A copy walks its own object's controller, found when it wakes.
FirstPersonController::FirstPersonController(const FirstPersonController& other)
    : Component(other), speed_(other.speed_), gravity_(other.gravity_) {}

CharacterController* FirstPersonController::characterController() const { return controller_.get(); }

void FirstPersonController::Awake() {
  CharacterController* cc = GetComponent<CharacterController>();
  if (!cc) cc = gameObject().AddComponent<CharacterController>();
  controller_ = cc;
}

void FirstPersonController::OnEnable() {
  verticalSpeed_ = 0.0f;
  Engine::Current().System<PhysicsWorld>().AddMover(*this);
}

void FirstPersonController::OnDisable() {
  if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>()) world->RemoveMover(*this);
}

void FirstPersonController::PhysicsStep(float deltaTime) {
  const float deflection = std::min(1.0f, glm::length(input_));
  isMaxSpeed_ = deflection > kMaxDeflectionForSprint;
  // Squared for finer control at small deflections: half deflection gives a quarter of speed_.
  currentSpeed_ = speed_ * deflection * deflection;
  CharacterController* cc = controller_.get();
  if (!cc || deltaTime <= 0.0f) return;

  Vector3 direction{0.0f};
  if (deflection > 0.0f) {
    const Vector2 stick = input_ / glm::length(input_);
    direction = Normalized(Horizontal(transform().forward()) * stick.y + Horizontal(transform().right()) * stick.x);
  }
  // Zero is enough on the ground: a Move() without rise follows the floor down by up to the step
  // offset. In the air, gravity 10 over 0.02 s adds 0.2 m/s downwards.
  if (cc->isGrounded())
    verticalSpeed_ = 0.0f;
  else
    verticalSpeed_ = std::max(-kTerminalSpeed, verticalSpeed_ - gravity_ * deltaTime);

  const unsigned flags = cc->Move(direction * (currentSpeed_ * deltaTime) + Vec3::up * (verticalSpeed_ * deltaTime));
  if ((flags & kCollisionBelow) && verticalSpeed_ < 0.0f) verticalSpeed_ = 0.0f;
  if ((flags & kCollisionAbove) && verticalSpeed_ > 0.0f) verticalSpeed_ = 0.0f;
}

void FirstPersonController::Teleport(const Vector3& position, const Quaternion& rotation) {
  CharacterController* cc = controller_.get();
  // Covers a call before Awake has stored the controller; unlike Awake, this adds none.
  if (!cc) cc = GetComponent<CharacterController>();
  const bool wasEnabled = cc && cc->enabled();
  // Disabling takes the capsule out of the physics world, so the jump is not swept; restoring the
  // earlier state leaves a disabled controller disabled.
  if (cc) cc->SetEnabled(false);
  transform().SetPositionAndRotation(position, rotation);
  verticalSpeed_ = 0.0f;
  if (cc) cc->SetEnabled(wasEnabled);
}

}  // namespace engine
