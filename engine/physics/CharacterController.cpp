#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

constexpr int kMaxSlides = 4;
const btVector3 kUp(0, 1, 0);

// One Move(): the capsule's centre walked through the world by sweeps.
struct Mover {
  PhysicsWorld::Impl& impl;
  const btConvexShape& shape;
  QueryFilter filter;
  float skin;
  float minWalkableY;  // cosine of the slope limit

  bool Walkable(const btVector3& n) const { return n.y() >= minWalkableY; }

  // Ground to stand on below a downward hit. The capsule's round bottom meets the edge of a
  // step with a slanted normal; what counts is the face the edge belongs to, so look at the
  // surface just past the contact, seen from above.
  bool Ground(const SweepResult& hit, const btVector3& capsuleCentre) const {
    if (!hit.collider) return false;
    if (Walkable(hit.normal)) return true;
    btVector3 outward = hit.point - capsuleCentre;
    outward.setY(0);
    if (outward.length2() > 1e-8f) outward.normalize();
    const btVector3 probe = hit.point + outward * 0.02f;
    btVector3 face;
    return impl.RayNormal(probe + kUp * 0.05f, probe - kUp * 0.05f, filter, face) && Walkable(face);
  }

  // Straight sweep; answers the distance travelled.
  float Straight(btVector3& p, const btVector3& delta, SweepResult* hitOut = nullptr) const {
    const float len = delta.length();
    if (len < 1e-6f) return 0.0f;
    SweepResult hit;
    if (!impl.Sweep(shape, p, p + delta, filter, hit)) {
      p += delta;
      if (hitOut) *hitOut = SweepResult{};
      return len;
    }
    const float travel = std::max(0.0f, hit.fraction * len - skin);
    p += delta * (travel / len);
    if (hitOut) *hitOut = hit;
    return travel;
  }

  // Collide and slide: walls turn the motion along them (horizontally, so walls are never
  // climbed); walkable slopes turn it along their plane (so ramps are).
  void Slide(btVector3& p, const btVector3& delta, unsigned& flags) const {
    btVector3 remaining = delta;
    for (int i = 0; i < kMaxSlides && remaining.length2() > 1e-10f; ++i) {
      SweepResult hit;
      const float len = remaining.length();
      const btVector3 dir = remaining / len;
      if (!impl.Sweep(shape, p, p + remaining, filter, hit)) {
        p += remaining;
        return;
      }
      const float travel = std::max(0.0f, hit.fraction * len - skin);
      p += dir * travel;
      btVector3 n = hit.normal;
      if (Walkable(n)) {
        flags |= kCollisionBelow;
      } else {
        flags |= n.y() < -0.5f ? kCollisionAbove : kCollisionSides;
        n.setY(0);
        if (n.length2() < 1e-8f) return;
        n.normalize();
      }
      remaining = dir * (len - travel);
      remaining -= n * remaining.dot(n);
      // In a corner the slides would turn back: stop instead of jittering.
      if (remaining.dot(delta) <= 0) return;
    }
  }

  // Out of whatever the capsule already overlaps (teleported into a floor, or left a hair inside
  // by an earlier sweep's rounding), along the shortest way out, a little past the skin. A
  // sweep from inside a solid cannot be trusted to see it, and that is how floors are sunk
  // through. Answers whether it moved.
  bool Depenetrate(btCollisionObject& probe, btVector3& p) const {
    constexpr int kMaxPushes = 4;
    bool moved = false;
    for (int i = 0; i < kMaxPushes; ++i) {
      probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
      btVector3 push;
      if (!impl.DeepestPenetration(probe, filter, 0.1f * skin, push)) break;
      p += push + push.normalized() * (0.5f * skin);
      moved = true;
    }
    return moved;
  }

  float Horizontal(const btVector3& a, const btVector3& b) const {
    const btVector3 d = b - a;
    return std::sqrt(d.x() * d.x() + d.z() * d.z());
  }
};

}  // namespace

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vector3& scale) const {
  return MakeCapsuleShape(radius_, height_, CapsuleDirection::Y, scale);
}

unsigned CharacterController::Move(const Vector3& motion) {
  Transform& t = transform();
  const Vector3 start = t.position();
  const float dt = Time::deltaTime();
  if (!inWorld()) {
    t.SetPosition(start + motion);
    velocity_ = dt > 0.0f ? motion / dt : Vec3::zero;
    grounded_ = false;
    flags_ = kCollisionNone;
    return flags_;
  }

  world_->SyncTransforms();  // everything where it stands now, this capsule included
  Mover m{world_->impl(), static_cast<const btConvexShape&>(*shape_), QueryFilter{kAllLayers, false, &t}, skinWidth_,
          std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f};
  const btVector3 origin = object_->getWorldTransform().getOrigin();
  btVector3 p = origin;
  m.Depenetrate(*object_, p);
  object_->setWorldTransform(btTransform(btQuaternion::getIdentity(), origin));
  unsigned flags = kCollisionNone;
  const bool wasGrounded = grounded_;
  bool grounded = false;

  const float rise = std::max(0.0f, motion.y);
  const float fall = std::max(0.0f, -motion.y);
  const btVector3 horizontal(motion.x, 0, motion.z);

  if (rise > 0.0f) {
    SweepResult hit;
    m.Straight(p, kUp * rise, &hit);
    if (hit.collider) flags |= kCollisionAbove;
  }

  const btVector3 sideStart = p;
  unsigned sideFlags = kCollisionNone;
  btVector3 side = sideStart;
  m.Slide(side, horizontal, sideFlags);

  // Blocked by something steep while on the ground: it may be a step. Lift, walk, land; keep
  // the result only if it got further and came down on walkable ground.
  bool stepped = false;
  if ((sideFlags & kCollisionSides) && wasGrounded && stepOffset_ > skinWidth_) {
    btVector3 lifted = sideStart;
    const float up = m.Straight(lifted, kUp * stepOffset_);
    if (up > skinWidth_) {
      unsigned stepFlags = kCollisionNone;
      btVector3 over = lifted;
      m.Slide(over, horizontal, stepFlags);
      if (m.Horizontal(sideStart, over) > m.Horizontal(sideStart, side) + 1e-4f) {
        SweepResult land;
        btVector3 landed = over;
        m.Straight(landed, -kUp * (up + fall + skinWidth_), &land);
        // Only what the step offset reaches counts: a higher ledge stays a wall even though
        // the lifted capsule could roll onto its edge.
        btVector3 lo, hi;
        m.shape.getAabb(btTransform::getIdentity(), lo, hi);
        const float startBottom = sideStart.y() + lo.y();
        if (m.Ground(land, landed) && land.point.y() <= startBottom + stepOffset_ + skinWidth_) {
          p = landed;
          flags |= (stepFlags & ~kCollisionBelow) | kCollisionBelow;
          grounded = true;
          stepped = true;
        }
      }
    }
  }

  if (!stepped) {
    p = side;
    flags |= sideFlags;
    // Fall by what was asked; while walking on the ground, also follow it down by up to a step
    // (stairs and ramps going down) instead of leaving it.
    const float snap = wasGrounded && rise == 0.0f ? stepOffset_ + skinWidth_ : 0.0f;
    const float reach = fall + snap;
    if (reach > 0.0f) {
      SweepResult hit;
      btVector3 probe = p;
      const float travelled = m.Straight(probe, -kUp * reach, &hit);
      if (m.Ground(hit, probe)) {
        p = probe;
        grounded = true;
        flags |= kCollisionBelow;
      } else if (hit.collider && travelled <= fall) {
        // Too steep to stand on: slide down along it with what is left of the fall.
        p = probe;
        flags |= kCollisionSides;
        btVector3 rest = -kUp * (fall - travelled);
        rest -= hit.normal * rest.dot(hit.normal);
        unsigned slideFlags = kCollisionNone;
        m.Slide(p, rest, slideFlags);
        flags |= slideFlags & ~kCollisionBelow;
      } else {
        p -= kUp * fall;
      }
    }
  }

  const Vector3 end = start + FromBt(p - origin);
  t.SetPosition(end);
  world_->impl().Place(*this);
  velocity_ = dt > 0.0f ? (end - start) / dt : Vec3::zero;
  grounded_ = grounded;
  flags_ = flags;
  return flags_;
}

}  // namespace engine
