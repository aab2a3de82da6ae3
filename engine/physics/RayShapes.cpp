#include "engine/physics/RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {

RayShapeAnswer Box(const btVector3& half, const btVector3& o, const btVector3& d, RayShapeHit& hit) {
  float enter = -1e30f;
  float leave = 1e30f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return RayShapeAnswer::Miss;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      axis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return RayShapeAnswer::Miss;
  }
  if (axis < 0 || enter < 0.0f || enter > 1.0f) return RayShapeAnswer::Miss;
  hit.fraction = enter;
  hit.normal = btVector3(0, 0, 0);
  hit.normal[axis] = d[axis] > 0 ? -1.0f : 1.0f;
  return RayShapeAnswer::Hit;
}

// Entry of the ray into a sphere at c; false when it misses or starts inside.
bool Sphere(const btVector3& c, float r, const btVector3& o, const btVector3& d, float& t) {
  const btVector3 m = o - c;
  const float cc = m.dot(m) - r * r;
  if (cc < 0.0f) return false;
  const float a = d.dot(d);
  const float b = m.dot(d);
  if (b > 0.0f || a <= 0.0f) return false;
  const float disc = b * b - a * cc;
  if (disc < 0.0f) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t >= 0.0f && t <= 1.0f;
}

RayShapeAnswer Capsule(int axis, float halfHeight, float r, const btVector3& o, const btVector3& d, RayShapeHit& hit) {
  btVector3 onAxis(0, 0, 0);
  onAxis[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
  if ((o - onAxis).length2() < r * r) return RayShapeAnswer::Miss;  // starts inside
  float best = 2.0f;
  btVector3 normal(0, 0, 0);
  // The side: an infinite cylinder cut to the straight part.
  btVector3 oFlat = o;
  btVector3 dFlat = d;
  oFlat[axis] = 0;
  dFlat[axis] = 0;
  const float a = dFlat.dot(dFlat);
  if (a > 1e-12f) {
    const float b = oFlat.dot(dFlat);
    const float c = oFlat.dot(oFlat) - r * r;
    const float disc = b * b - a * c;
    if (c >= 0.0f && b < 0.0f && disc >= 0.0f) {
      const float t = (-b - std::sqrt(disc)) / a;
      const float along = o[axis] + t * d[axis];
      if (t >= 0.0f && t <= 1.0f && std::fabs(along) <= halfHeight) {
        best = t;
        normal = (oFlat + dFlat * t) / r;
      }
    }
  }
  for (float side : {-1.0f, 1.0f}) {
    btVector3 c(0, 0, 0);
    c[axis] = side * halfHeight;
    float t;
    if (Sphere(c, r, o, d, t) && t < best) {
      best = t;
      normal = (o + d * t - c) / r;
    }
  }
  if (best > 1.0f) return RayShapeAnswer::Miss;
  hit.fraction = best;
  hit.normal = normal.normalized();
  return RayShapeAnswer::Hit;
}

}  // namespace

RayShapeAnswer RayVersusPrimitive(const btCollisionShape& shape, const btVector3& from, const btVector3& to,
                                  RayShapeHit& hit) {
  const btVector3 d = to - from;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return Box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), from, d, hit);
    case SPHERE_SHAPE_PROXYTYPE: {
      const float r = static_cast<const btSphereShape&>(shape).getRadius();
      float t;
      if (!Sphere(btVector3(0, 0, 0), r, from, d, t)) return RayShapeAnswer::Miss;
      hit.fraction = t;
      hit.normal = (from + d * t).normalized();
      return RayShapeAnswer::Hit;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return Capsule(capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), from, d, hit);
    }
    default:
      return RayShapeAnswer::NotPrimitive;
  }
}

}  // namespace engine::bullet
