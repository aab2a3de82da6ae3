#pragma once
// Exact ray tests against the primitive shapes, in the shape's own space. Bullet answers rays
// against convex shapes by a general iterative cast, which costs microseconds a ray; these are
// the closed forms. Only .cpp files of this folder include it.
#include <LinearMath/btTransform.h>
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

// An upright capsule (its straight part ±halfHeight along world Y, `radius` across) moved without
// turning from `from` to `to` (its centre, world space) against `other` placed at `pose`.
// Closed forms exist for boxes and capsules standing upright and for spheres: the capsule then
// meets the obstacle exactly when its centre meets the obstacle grown by the capsule. Answers
// NotPrimitive for anything else. The normal and contact point come back in world space; a
// capsule that starts overlapping hits at 0 when moving further in and misses when moving out.
RayShapeAnswer UprightCapsuleSweep(float halfHeight, float radius, const btCollisionShape& other,
                                   const btTransform& pose, const btVector3& from, const btVector3& to,
                                   RayShapeHit& hit, btVector3& contact);

}  // namespace engine::bullet
