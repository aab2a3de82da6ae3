#pragma once
// An upright capsule moved only by Move(): it stops at solid colliders and slides along them,
// walks up slopes up to slopeLimit, climbs steps up to stepOffset high, and keeps to the floor
// when walking down stairs and ramps. Triggers and the colliders of its own object (and those
// below it) never block it. It counts as moving for trigger volumes.
//
// The capsule is `height` metres tall (caps included) and `radius` across, around center; it
// does not turn with its object. While the controller is disabled it is not in the world (rays
// and triggers do not see it) and Move() simply shifts the object.
#include "engine/physics/Collider.h"

namespace engine {

// What the last Move() ran into.
enum CollisionFlags : unsigned {
  kCollisionNone = 0,
  kCollisionSides = 1u << 0,
  kCollisionAbove = 1u << 1,
  kCollisionBelow = 1u << 2,
};

class CharacterController : public Collider {
 public:
  explicit CharacterController(float radius = 0.5f, float height = 2.0f) : radius_(radius), height_(height) {}

  // Moves by `motion` (metres, world space) as far as the world allows; answers CollisionFlags.
  // Gravity is the caller's business (FirstPersonController applies it).
  unsigned Move(const Vector3& motion);

  // Stood on walkable ground at the end of the last Move().
  bool isGrounded() const { return grounded_; }
  unsigned collisionFlags() const { return flags_; }
  // Actual movement of the last Move() per second of game time.
  const Vector3& velocity() const { return velocity_; }

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  // Highest step climbed without stopping, metres [Limit: >= 0].
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float metres) { stepOffset_ = std::max(0.0f, metres); }
  // Steepest walkable slope, degrees [Limit: 0..90].
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = Mathf::Clamp(degrees, 0.0f, 90.0f); }
  // Gap kept between the capsule and what it stops against, metres [Limit: > 0].
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float metres) { skinWidth_ = std::max(0.0001f, metres); }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  bool keepsUpright() const override { return true; }
  bool alwaysMoving() const override { return true; }

 private:
  float radius_;
  float height_;
  float stepOffset_ = 0.35f;
  float slopeLimit_ = 45.0f;
  float skinWidth_ = 0.01f;
  bool grounded_ = false;
  unsigned flags_ = kCollisionNone;
  Vector3 velocity_{0.0f};
};

}  // namespace engine
