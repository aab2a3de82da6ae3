/*
 * Builds a Bullet sphere that stays round under uneven scale and never gets a negative radius.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale) const {
  const Vector3 s = glm::abs(scale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::make_unique<btSphereShape>(std::fabs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
