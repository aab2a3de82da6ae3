#pragma once
// A capsule around center: `height` metres end to end (caps included) along one local axis,
// `radius` metres across. A height below twice the radius makes a sphere.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, CapsuleDirection direction = CapsuleDirection::Y)
      : radius_(radius), height_(height), direction_(direction) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  float radius_;
  float height_;
  CapsuleDirection direction_;
};

// The capsule shape shared by CapsuleCollider and CharacterController.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, CapsuleDirection direction,
                                                   const Vector3& scale);

}  // namespace engine
