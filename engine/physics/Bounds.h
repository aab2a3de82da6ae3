#pragma once
// An axis-aligned box in world space (metres), as colliders report their extent.
#include "engine/core/Math.h"

namespace engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size on each axis, never negative

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
  }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& other) const {
    const Vector3 d = glm::abs(other.center - center);
    const Vector3 reach = extents + other.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
  }
};

}  // namespace engine
