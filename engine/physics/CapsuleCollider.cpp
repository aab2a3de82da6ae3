#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale) const {
  return MakeCapsuleShape(radius_, height_, direction_, scale);
}

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, CapsuleDirection direction,
                                                   const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  const int axis = static_cast<int>(direction);
  // The length follows the scale along the capsule's axis, the radius the larger of the others.
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::fabs(radius) * across;
  // Bullet's capsule takes the length between the two cap centres.
  const float between = std::max(0.0f, std::fabs(height) * along - 2.0f * r);
  switch (direction) {
    case CapsuleDirection::X:
      return std::make_unique<btCapsuleShapeX>(r, between);
    case CapsuleDirection::Z:
      return std::make_unique<btCapsuleShapeZ>(r, between);
    case CapsuleDirection::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(r, between);
}

}  // namespace engine
