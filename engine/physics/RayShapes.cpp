/*
 * Solves rays and upright capsule sweeps in closed form on the segment o + d * t with t from 0 to
 * 1, so each t is already the fraction to report and d needs no normalising. A sweep shrinks the
 * moving capsule to its centre and grows the obstacle instead, which leaves a ray against a
 * rounded box or a larger capsule. The ray helpers treat a start inside as a miss, so the sweep
 * must test for an initial overlap before it calls them. Shapes without a closed form here come
 * back as NotPrimitive.
 */
#include "engine/physics/RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {

// Clips the ray against the three pairs of faces: it is inside the box between the latest entry
// and the earliest exit. With half 1, o (-3, 0, 0) and d (4, 0, 0), x gives 0.5 to 1, so the hit
// is at 0.5 with normal -x.
RayShapeAnswer Box(const btVector3& half, const btVector3& o, const btVector3& d, RayShapeHit& hit) {
  float enter = -1e30f;
  float leave = 1e30f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by d[i] would blow up. It
    // either misses outright or this axis sets no limit.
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
  // axis stays -1 when d is zero on every axis. A negative entry means the start is inside or the
  // box lies behind; above 1 the segment ends too early.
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
  // Only a start strictly inside is refused; one exactly on the surface and heading inwards goes
  // on and gives t = 0.
  if (cc < 0.0f) return false;
  const float a = d.dot(d);
  const float b = m.dot(d);
  // With the start outside, b > 0 means moving away from the centre. The test on a also keeps a
  // zero-length ray out of the division below.
  if (b > 0.0f || a <= 0.0f) return false;
  const float disc = b * b - a * cc;
  if (disc < 0.0f) return false;
  t = (-b - std::sqrt(disc)) / a;
  return t >= 0.0f && t <= 1.0f;
}

// The capsule is centred on the origin with its straight part along axis. The earliest entry into
// the side or either end sphere is the entry into the whole.
RayShapeAnswer Capsule(int axis, float halfHeight, float r, const btVector3& o, const btVector3& d, RayShapeHit& hit) {
  btVector3 onAxis(0, 0, 0);
  onAxis[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
  if ((o - onAxis).length2() < r * r) return RayShapeAnswer::Miss;  // starts inside
  // Any value above 1 serves as "nothing hit yet", since valid fractions end at 1.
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
    // A start within the endless cylinder (c < 0) but outside the capsule is beyond an end, so
    // only the end spheres can be entered first.
    if (c >= 0.0f && b < 0.0f && disc >= 0.0f) {
      const float t = (-b - std::sqrt(disc)) / a;
      const float along = o[axis] + t * d[axis];
      if (t >= 0.0f && t <= 1.0f && std::fabs(along) <= halfHeight) {
        best = t;
        normal = (oFlat + dFlat * t) / r;
      }
    }
  }
  // Whole spheres can be tested because their inner halves lie within the capsule and so never
  // give an entry before its real surface.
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

// Ray against a box of `half` rounded by `r`: the union of the box grown by r along each axis
// and the capsules around its twelve edges. The start is outside (the caller checks).
RayShapeAnswer RoundedBox(const btVector3& half, float r, const btVector3& o, const btVector3& d, RayShapeHit& hit) {
  RayShapeHit best;
  best.fraction = 2.0f;
  RayShapeHit h;
  // Cheap out: a ray that misses the box grown by r on every axis misses it all. (A start inside
  // that grown box, near an edge or corner, still may hit.)
  const btVector3 grownAll = half + btVector3(r, r, r);
  const bool startsInGrown =
      std::fabs(o.x()) < grownAll.x() && std::fabs(o.y()) < grownAll.y() && std::fabs(o.z()) < grownAll.z();
  // Box also answers Miss for a start inside it, so that answer proves nothing when the start is
  // within the grown box.
  if (!startsInGrown && Box(grownAll, o, d, h) == RayShapeAnswer::Miss) return RayShapeAnswer::Miss;
  for (int axis = 0; axis < 3; ++axis) {
    btVector3 grown = half;
    grown[axis] += r;
    if (Box(grown, o, d, h) == RayShapeAnswer::Hit && h.fraction < best.fraction) best = h;
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    for (float su : {-1.0f, 1.0f})
      for (float sv : {-1.0f, 1.0f}) {
        btVector3 edge(0, 0, 0);
        edge[u] = su * half[u];
        edge[v] = sv * half[v];
        // Subtracting edge moves the ray into the space of a capsule centred on that edge.
        if (Capsule(axis, half[axis], r, o - edge, d, h) == RayShapeAnswer::Hit && h.fraction < best.fraction) best = h;
      }
  }
  if (best.fraction > 1.0f) return RayShapeAnswer::Miss;
  hit = best;
  return RayShapeAnswer::Hit;
}

// True when the axis points straight up or down within about a quarter of a degree. Turning about
// world Y does not matter.
bool Upright(const btMatrix3x3& basis, int axis) {
  const btVector3 column = basis.getColumn(axis);
  return std::fabs(std::fabs(column.y()) - 1.0f) < 1e-5f;
}

// A start that already overlaps: blocked (at 0) only when moving further in.
RayShapeAnswer Overlapping(const btVector3& outward, const btVector3& d, RayShapeHit& hit) {
  // Standing still or sliding along the surface also counts as a miss, so a touching capsule can
  // still slide or back out.
  if (outward.dot(d) >= 0.0f) return RayShapeAnswer::Miss;
  hit.fraction = 0.0f;
  hit.normal = outward;
  return RayShapeAnswer::Hit;
}

}  // namespace

RayShapeAnswer UprightCapsuleSweep(float halfHeight, float radius, const btCollisionShape& other,
                                   const btTransform& pose, const btVector3& from, const btVector3& to,
                                   RayShapeHit& hit, btVector3& contact) {
  const btMatrix3x3& basis = pose.getBasis();
  switch (other.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      if (!Upright(basis, 1)) return RayShapeAnswer::NotPrimitive;
      const btVector3 half = static_cast<const btBoxShape&>(other).getHalfExtentsWithMargin();
      // In the box's space the capsule's straight part still runs along y.
      const btVector3 o = pose.invXform(from);
      const btVector3 d = pose.invXform(to) - o;
      // Growing the box by the capsule's straight part first leaves only the radius to round off.
      const btVector3 tall(half.x(), half.y() + halfHeight, half.z());
      btVector3 nearest(std::clamp(o.x(), -tall.x(), tall.x()), std::clamp(o.y(), -tall.y(), tall.y()),
                        std::clamp(o.z(), -tall.z(), tall.z()));
      RayShapeHit local;
      RayShapeAnswer answer;
      if ((o - nearest).length2() < radius * radius) {
        btVector3 outward = o - nearest;
        if (outward.length2() < 1e-12f) {  // centre inside the core: out along the shallowest axis
          int axis = 0;
          float least = 1e30f;
          // With tall (1, 2, 1) and o (0.9, 0, 0) the depths left are 0.1, 2 and 1, so the way out
          // is +x.
          for (int i = 0; i < 3; ++i)
            if (tall[i] - std::fabs(o[i]) < least) least = tall[i] - std::fabs(o[i]), axis = i;
          outward = btVector3(0, 0, 0);
          outward[axis] = o[axis] >= 0.0f ? 1.0f : -1.0f;
        }
        answer = Overlapping(outward.normalized(), d, local);
      } else {
        answer = RoundedBox(tall, radius, o, d, local);
      }
      if (answer != RayShapeAnswer::Hit) return answer;
      const btVector3 centre = o + d * local.fraction;
      btVector3 touch = centre - local.normal * radius;
      // tall reaches halfHeight beyond the real box, so a side hit near the top is brought back to
      // the box's own height.
      touch.setY(std::clamp(touch.y(), -half.y(), half.y()));
      hit.fraction = local.fraction;
      hit.normal = basis * local.normal;
      contact = pose * touch;
      return RayShapeAnswer::Hit;
    }
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE: {
      float otherHalf = 0.0f;
      float otherRadius = 0.0f;
      if (other.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        otherRadius = static_cast<const btSphereShape&>(other).getRadius();
      } else {
        const auto& capsule = static_cast<const btCapsuleShape&>(other);
        if (!Upright(basis, capsule.getUpAxis())) return RayShapeAnswer::NotPrimitive;
        otherHalf = capsule.getHalfHeight();
        otherRadius = capsule.getRadius();
      }
      // Two upright capsules meet as a point meets one capsule of both lengths and both radii.
      const float h = halfHeight + otherHalf;
      const float r = radius + otherRadius;
      // Only the position is taken off: turning about Y leaves an upright capsule or a sphere
      // unchanged, so the normal is already in world space.
      const btVector3 o = from - pose.getOrigin();
      const btVector3 d = to - from;
      const btVector3 onAxis(0, std::clamp(o.y(), -h, h), 0);
      RayShapeHit local;
      RayShapeAnswer answer;
      if ((o - onAxis).length2() < r * r) {
        btVector3 outward = o - onAxis;
        // A centre on the axis has no outward direction, so +x stands in rather than normalising a
        // zero vector.
        answer = Overlapping(outward.length2() > 1e-12f ? outward.normalized() : btVector3(1, 0, 0), d, local);
      } else {
        answer = Capsule(1, h, r, o, d, local);
      }
      if (answer != RayShapeAnswer::Hit) return answer;
      hit = local;
      // Steps back from the centre to the joint axis, then out by the obstacle's own radius. With
      // radii 0.5 and 0.3, o (2, 0, 0) and d (-2, 0, 0), the hit is at 0.6, the centre at x 0.8
      // and the contact at x 0.3.
      btVector3 onOther = o + d * local.fraction - local.normal * r;
      onOther.setY(std::clamp(onOther.y(), -otherHalf, otherHalf));
      contact = pose.getOrigin() + onOther + local.normal * otherRadius;
      return RayShapeAnswer::Hit;
    }
    default:
      return RayShapeAnswer::NotPrimitive;
  }
}

// hit is written only when the answer is Hit, so callers must not read it otherwise.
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
