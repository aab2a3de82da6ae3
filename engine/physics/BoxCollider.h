#pragma once
// A box around center, `size` metres along the object's local axes (scaled by the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vector3& size = Vec3::one) : size_(size) {}

  const Vector3& size() const { return size_; }
  // Negative sizes count as their magnitude.
  void SetSize(const Vector3& size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;

 private:
  Vector3 size_;
};

}  // namespace engine
