#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletMath.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale) const {
  const Vector3 half = glm::abs(size_ * scale) * 0.5f;
  auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
  // Bullet rounds a box's edges by its margin; keep that small against thin walls and steps.
  shape->setMargin(std::min({0.01f, half.x, half.y, half.z}));
  return shape;
}

}  // namespace engine
