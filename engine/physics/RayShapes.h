#pragma once
// Exact ray tests against the primitive shapes, in the shape's own space. Bullet answers rays
// against convex shapes by a general iterative cast, which costs microseconds a ray; these are
// the closed forms. Only .cpp files of this folder include it.
#include <LinearMath/btVector3.h>

class btCollisionShape;

namespace engine::bullet {

struct RayShapeHit {
  float fraction = 1.0f;   // along from → to
  btVector3 normal{0, 0, 0};  // shape space, unit, outward
};

enum class RayShapeAnswer { Hit, Miss, NotPrimitive };

// The ray runs from `from` to `to` in the shape's space. A ray starting inside the shape misses.
RayShapeAnswer RayVersusPrimitive(const btCollisionShape& shape, const btVector3& from, const btVector3& to,
                                  RayShapeHit& hit);

}  // namespace engine::bullet
