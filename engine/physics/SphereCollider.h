#pragma once
// A sphere of `radius` metres around center; scaled by the largest axis of the object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  float radius_;
};

}  // namespace engine
