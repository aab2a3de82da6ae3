// The closed-form ray and sweep tests must agree with Bullet's general casts, which they replace
// for speed. Random cases per shape kind; agreement on whether, where and which way it hits.
#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/physics/RayShapes.h"

using engine::bullet::RayShapeAnswer;
using engine::bullet::RayShapeHit;

namespace {

struct Obstacle {
  std::unique_ptr<btCollisionShape> shape;
  btTransform pose;
};

enum class Kind { YawedBox, Sphere, UprightCapsule, TiltedCapsule };

// Every draw comes from the caller's generator, so the seed set in each test decides its cases,
// and one more draw here shifts those that follow.
Obstacle Make(Kind kind, std::mt19937& rng) {
  std::uniform_real_distribution<float> size(0.1f, 0.8f), angle(-3.1f, 3.1f);
  Obstacle o;
  o.pose = btTransform(btQuaternion(btVector3(0, 1, 0), angle(rng)), btVector3(0, 0, 0));
  switch (kind) {
    case Kind::YawedBox: {
      auto box = std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), size(rng)));
      // Bullet's casts round a convex shape by its margin. Thinning that from the default 4 cm
      // keeps the corners close to the sharp ones of the closed form, and setMargin leaves the
      // half extents with margin unchanged.
      box->setMargin(0.001f);
      o.shape = std::move(box);
      break;
    }
    case Kind::Sphere:
      o.shape = std::make_unique<btSphereShape>(size(rng));
      break;
    case Kind::UprightCapsule:
      o.shape = std::make_unique<btCapsuleShape>(size(rng), size(rng));
      break;
    case Kind::TiltedCapsule:
      o.shape = std::make_unique<btCapsuleShapeX>(size(rng), size(rng));
      // Replaces the yaw drawn above. The capsule lies along its own x axis, so 0.3 radians about
      // z leaves it about 17 degrees off the horizontal, never upright.
      o.pose.setRotation(btQuaternion(btVector3(0, 0, 1), 0.3f));
      break;
  }
  return o;
}

// Signed distance from the obstacle's surface (negative inside).
float SurfaceDistance(const Obstacle& o, const btVector3& world) {
  const btVector3 p = o.pose.invXform(world);
  switch (o.shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(*o.shape).getHalfExtentsWithMargin();
      // q is how far the point lies beyond each pair of faces. With half extents of 0.5, (0.8,
      // 0.9, 0) gives q = (0.3, 0.4, -0.5) and a distance of 0.5. Inside, (0.4, 0, 0) gives (-0.1,
      // -0.5, -0.5), so the outside part is zero and the largest q, -0.1, is the answer.
      const btVector3 q(std::fabs(p.x()) - half.x(), std::fabs(p.y()) - half.y(), std::fabs(p.z()) - half.z());
      const btVector3 outside(std::max(q.x(), 0.0f), std::max(q.y(), 0.0f), std::max(q.z(), 0.0f));
      return outside.length() + std::min(std::max({q.x(), q.y(), q.z()}), 0.0f);
    }
    case SPHERE_SHAPE_PROXYTYPE:
      return p.length() - static_cast<const btSphereShape&>(*o.shape).getRadius();
    default: {
      const auto& capsule = static_cast<const btCapsuleShape&>(*o.shape);
      // Clamping along this axis finds the nearest point of the core segment, and the radius comes
      // off the distance to it. Asking for the axis lets the x and y capsules share the code.
      const int axis = capsule.getUpAxis();
      btVector3 onAxis(0, 0, 0);
      onAxis[axis] = std::clamp(p[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
      return (p - onAxis).length() - capsule.getRadius();
    }
  }
}

TEST(ClosedFormTest, UprightCapsuleSweepsAgreeWithBulletsCast) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  const btCapsuleShape capsule(0.4f, 1.0f);
  for (Kind kind : {Kind::YawedBox, Kind::Sphere, Kind::UprightCapsule, Kind::TiltedCapsule}) {
    int hits = 0;
    for (int i = 0; i < 1500; ++i) {
      Obstacle o = Make(kind, rng);
      btCollisionObject object;
      object.setCollisionShape(o.shape.get());
      object.setWorldTransform(o.pose);
      const btVector3 from(u(rng) * 3, u(rng) * 3, u(rng) * 3);
      // The path runs through a random point within 0.6 of the origin on each axis and half as far
      // again beyond it: from x = 2 through 0.2 it ends at 2 - 1.8 * 1.5 = -0.7.
      const btVector3 to = from + (btVector3(u(rng), u(rng), u(rng)) * 0.6f - from) * 1.5f;  // aimed near it
      btCollisionWorld::ClosestConvexResultCallback bullet(from, to);
      btCollisionWorld::objectQuerySingle(&capsule, btTransform(btQuaternion::getIdentity(), from),
                                          btTransform(btQuaternion::getIdentity(), to), &object, o.shape.get(), o.pose,
                                          bullet, 0);
      RayShapeHit ours;
      btVector3 contact;
      const RayShapeAnswer answer = engine::bullet::UprightCapsuleSweep(0.5f, 0.4f, *o.shape, o.pose, from, to, ours, contact);
      // The closed form must decline a capsule that is not upright. That leaves nothing to
      // compare, so hits stays at zero and the count after the loop skips this kind.
      if (kind == Kind::TiltedCapsule) {
        EXPECT_EQ(answer, RayShapeAnswer::NotPrimitive);
        continue;
      }
      ASSERT_NE(answer, RayShapeAnswer::NotPrimitive);
      const bool bulletHit = bullet.hasHit() && bullet.m_closestHitFraction < 1.0f;
      // A miss counts as the whole path, so a hit on one side only shows up as a gap in metres,
      // tolerated just when the hit lies within 2 cm of the end.
      const float expected = bulletHit ? bullet.m_closestHitFraction : 1.0f;
      const float got = answer == RayShapeAnswer::Hit ? ours.fraction : 1.0f;
      // Bullet's casts stop within about a centimetre of the surface; ours are exact.
      ASSERT_NEAR(got * (to - from).length(), expected * (to - from).length(), 0.02f)
          << "kind " << static_cast<int>(kind) << " case " << i;
      if (bulletHit && expected > 0.01f) {
        ++hits;
        EXPECT_GT(ours.normal.dot(bullet.m_hitNormalWorld.normalized()), 0.7f) << "case " << i;
        // Face-to-face contacts touch along a line or a patch, so the points need not agree;
        // ours must lie on both surfaces.
        const btVector3 centre = from + (to - from) * ours.fraction;
        // The point of the swept capsule's core segment nearest the contact, held between the cap
        // centres; a contact on the capsule's surface is one radius, 0.4, away from it.
        const btVector3 onAxis(centre.x(), std::clamp(contact.y(), centre.y() - 0.5f, centre.y() + 0.5f), centre.z());
        EXPECT_NEAR((contact - onAxis).length(), 0.4f, 0.005f) << "case " << i;
        EXPECT_NEAR(SurfaceDistance(o, contact), 0.0f, 0.005f) << "case " << i;
      }
    }
    if (kind != Kind::TiltedCapsule) {
      EXPECT_GT(hits, 100) << "too few hits to tell, kind " << static_cast<int>(kind);
    }
  }
}

TEST(ClosedFormTest, RaysAgreeWithBulletsRayTest) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (Kind kind : {Kind::YawedBox, Kind::Sphere, Kind::UprightCapsule, Kind::TiltedCapsule}) {
    int hits = 0;
    for (int i = 0; i < 1500; ++i) {
      Obstacle o = Make(kind, rng);
      btCollisionObject object;
      object.setCollisionShape(o.shape.get());
      object.setWorldTransform(o.pose);
      const btVector3 from(u(rng) * 2, u(rng) * 2, u(rng) * 2);
      const btVector3 to = from + (btVector3(u(rng), u(rng), u(rng)) * 0.6f - from) * 1.5f;
      btCollisionWorld::ClosestRayResultCallback bullet(from, to);
      bullet.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), &object, o.shape.get(), o.pose,
                                      bullet);
      RayShapeHit ours;
      // The ray is passed in the shape's own frame, where the pose's tilt drops out, so the tilted
      // capsule must be answered here, unlike in the sweep. The fraction is the same in both
      // frames, but the normal comes back local and needs the pose's basis before it is compared.
      const RayShapeAnswer answer =
          engine::bullet::RayVersusPrimitive(*o.shape, o.pose.invXform(from), o.pose.invXform(to), ours);
      ASSERT_NE(answer, RayShapeAnswer::NotPrimitive);
      const float got = answer == RayShapeAnswer::Hit ? ours.fraction : 1.0f;
      // Bullet's GJK ray also hits from inside (where it leaves); ours never does.
      if (SurfaceDistance(o, from) < 0.0f) {
        EXPECT_EQ(answer, RayShapeAnswer::Miss) << "case " << i;
        continue;
      }
      const float expected = bullet.hasHit() ? bullet.m_closestHitFraction : 1.0f;
      if ((got < 1.0f) != (expected < 1.0f)) {
        // Only a ray that grazes the surface may be judged either way.
        float closest = 1e30f;
        // No path here is longer than about 6.8 m, so samples lie under 4 mm apart. A ray well
        // through the shape gives a clearly negative minimum and one passing wide a clearly
        // positive one; both fail the 5 mm bound below.
        for (int k = 0; k <= 2000; ++k) closest = std::min(closest, SurfaceDistance(o, from + (to - from) * (k / 2000.0f)));
        EXPECT_LT(std::fabs(closest), 0.005f) << "case " << i;
        continue;
      }
      ASSERT_NEAR(got * (to - from).length(), expected * (to - from).length(), 0.02f)
          << "kind " << static_cast<int>(kind) << " case " << i << " from " << from.x() << "," << from.y() << ","
          << from.z() << " to " << to.x() << "," << to.y() << "," << to.z() << " surface " << SurfaceDistance(o, from);
      if (expected < 1.0f) {
        ++hits;
        // Bullet blends normals within its margin of an edge; a wrong face would be 90 degrees off.
        EXPECT_GT((o.pose.getBasis() * ours.normal).dot(bullet.m_hitNormalWorld.normalized()), 0.7f) << "case " << i;
        EXPECT_NEAR(SurfaceDistance(o, from + (to - from) * ours.fraction), 0.0f, 1e-3f) << "case " << i;
      }
    }
    EXPECT_GT(hits, 100) << "too few hits to tell, kind " << static_cast<int>(kind);
  }
}

}  // namespace
