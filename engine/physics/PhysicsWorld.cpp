/*
 * Mirrors the engine's colliders into a Bullet collision world and answers rays, sweeps, overlaps
 * and trigger events from it. Register gives a collider its Bullet object; SyncTransforms later
 * re-places those whose transform changed. A physics step runs the movers, syncs, then compares
 * the touching trigger pairs with the `active` table to send exits and enters. The public queries
 * sync first, while the Impl helpers for sweeps, penetration and ray normals work on the poses
 * Bullet already holds. Callbacks may destroy or disable objects, so the loops around them hold
 * Refs and check again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RayShapes.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Longest ray Bullet is asked to trace; "infinitely" far rays are cut here (metres).
constexpr float kMaxRayLength = 100000.0f;

// Static colliders never pair with each other in the broadphase: only pairs with a moving side
// can matter to a trigger, and the level's walls and floors overlap each other everywhere.
constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;

// Register stores the collider in the user pointer. An object without one, such as the probe in
// OverlapSphere, gives null.
Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Collide always includes triggers, UseGlobal follows the world's switch, and anything else leaves
// them out.
bool HitsTriggers(QueryTriggerInteraction q, bool global) {
  return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && global);
}

// Points a broadphase walk along the segment from → to (what btCollisionWorld does for its own
// ray tests before it walks the tree).
void AimBroadphaseRay(btBroadphaseRayCallback& ray, const btVector3& from, const btVector3& to) {
  // A segment from (0, 0, 0) to (0, 0, -4) gives direction (0, 0, -1), inverse (large, large, -1),
  // signs (0, 0, 1) and a maximum length of 4. The large value stands in for a division by zero on
  // axes the ray does not move along.
  btVector3 dir = to - from;
  dir.normalize();
  for (int i = 0; i < 3; ++i) {
    ray.m_rayDirectionInverse[i] = dir[i] == 0.0f ? static_cast<btScalar>(BT_LARGE_FLOAT) : 1.0f / dir[i];
    ray.m_signs[i] = ray.m_rayDirectionInverse[i] < 0.0f;
  }
  ray.m_lambda_max = dir.dot(to - from);
}

// Bullet's own filter is two-sided (group against mask both ways); ours asks only whether the
// collider's layer is in the query's mask, so every callback overrides needsCollision.
// One ray through the broadphase: primitives are answered in closed form, meshes by Bullet's
// own tree walk. Keeps the closest hit, or with `all` the nearest hit of every collider met.
class RayCollector : public btBroadphaseRayCallback {
 public:
  struct Hit {
    const btCollisionObject* object;
    // 0 at the start of the segment and 1 at its end; times the segment's length it is the
    // distance.
    float fraction;
    btVector3 normal;
  };

  RayCollector(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool all)
      : from_(from), to_(to), filter_(filter), all_(all) {
    AimBroadphaseRay(*this, from, to);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Returning true carries on with the next box. Boxes are not assumed to come in order of
    // distance, so the walk does not stop at the first hit.
    if (!filter_.Accepts(proxy)) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btTransform& pose = object->getWorldTransform();
    const btCollisionShape& shape = *object->getCollisionShape();
    bullet::RayShapeHit local;
    // The ray is taken into the shape's own space. The pose only rotates and moves, so the
    // fraction stays valid in the world and just the normal has to be turned back.
    switch (bullet::RayVersusPrimitive(shape, pose.invXform(from_), pose.invXform(to_), local)) {
      case bullet::RayShapeAnswer::Hit:
        Add(object, local.fraction, pose.getBasis() * local.normal);
        break;
      case bullet::RayShapeAnswer::Miss:
        break;
      case bullet::RayShapeAnswer::NotPrimitive: {
        btCollisionWorld::ClosestRayResultCallback closest(from_, to_);
        // When only the closest hit counts, a mesh has to beat the best so far. When all are
        // wanted, each mesh gets the full length, or one behind an earlier hit would be lost.
        closest.m_closestHitFraction = all_ ? 1.0f : best_.fraction;
        const btTransform start(btQuaternion::getIdentity(), from_);
        const btTransform end(btQuaternion::getIdentity(), to_);
        btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(object), &shape, pose, closest);
        if (closest.hasHit()) Add(object, closest.m_closestHitFraction, closest.m_hitNormalWorld);
        break;
      }
    }
    return true;
  }

  bool hasHit() const { return best_.object != nullptr; }
  const Hit& best() const { return best_; }
  const std::vector<Hit>& all() const { return hits_; }

 private:
  void Add(const btCollisionObject* object, float fraction, const btVector3& normal) {
    const Hit hit{object, fraction, normal.normalized()};
    if (all_) hits_.push_back(hit);
    if (fraction < best_.fraction) best_ = hit;
  }

  btVector3 from_;
  btVector3 to_;
  QueryFilter filter_;
  bool all_;
  // Starts beyond the end of the segment, so a hit exactly at fraction 1 still counts as closer.
  Hit best_{nullptr, 2.0f, btVector3(0, 0, 0)};
  std::vector<Hit> hits_;
};

// Gathers the colliders in contact. With a probe, `found` holds the other side of each contact;
// the pair test in Overlaps passes no probe and reads only `touched`.
struct Touching : btCollisionWorld::ContactResultCallback {
  explicit Touching(QueryFilter f, const btCollisionObject* probe = nullptr) : filter(f), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet can also report points that are still apart. Only a distance of zero or less is a
    // touch.
    if (cp.getDistance() > 0) return 0;
    touched = true;
    const btCollisionObject* other = a->getCollisionObject() == probe_ ? b->getCollisionObject() : a->getCollisionObject();
    // One collider can yield several contact points, so it is added only the first time.
    if (Collider* c = ColliderOf(other); c && std::find(found.begin(), found.end(), c) == found.end())
      found.push_back(c);
    return 0;
  }
  QueryFilter filter;
  const btCollisionObject* probe_;
  bool touched = false;
  std::vector<Collider*> found;
};

// Puts the smaller id first, so a pair has one key whichever way round it is met: ids 7 and 3 give
// (3, 7), as do 3 and 7.
std::pair<std::uint64_t, std::uint64_t> PairKey(const Collider& a, const Collider& b) {
  const auto x = a.GetInstanceID();
  const auto y = b.GetInstanceID();
  return x < y ? std::make_pair(x, y) : std::make_pair(y, x);
}

}  // namespace

// The single test that rays, sweeps and contact tests share: the object must belong to a collider,
// pass the trigger rule, lie on a layer of the mask and not be under `excludeRoot`. The last lets
// a character leave out its own colliders.
bool QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
  const Collider* c = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!c) return false;
  if (c->isTrigger() && !hitTriggers) return false;
  if (!LayerMask::Contains(layerMask, c->layer())) return false;
  if (excludeRoot && c->transform().IsChildOf(*excludeRoot)) return false;
  return true;
}

// ---- placement ---------------------------------------------------------------------------

void PhysicsWorld::Impl::Place(Collider& c) {
  Transform& t = c.transform();
  const Vector3 scale = t.lossyScale();
  // A shape is built for one scale, so a new scale means a new shape. This is also how a collider
  // that had none gets another try.
  if (!c.shape_ || scale != c.seenScale_) {
    const bool wasIn = c.inBulletWorld_;
    // The object leaves Bullet before its shape is swapped, and AddToBullet puts it back with a
    // box computed from the new one.
    if (wasIn) RemoveFromBullet(c);
    auto shape = c.MakeShape(scale);
    c.object_->setCollisionShape(shape.get());
    // The old shape is freed only here, after the object has been pointed at the new one.
    c.shape_ = std::move(shape);
    c.seenScale_ = scale;
    if (c.shape_) {
      // The pose is set before the object is added, so the broadphase never files it at its old
      // place. Upright colliders ignore the object's rotation, yet their centre still follows the
      // full transform.
      const Quaternion rotation = c.keepsUpright() ? Quat::identity : t.rotation();
      c.object_->setWorldTransform(bullet::MakeTransform(rotation, t.TransformPoint(c.center_)));
      c.seenVersion_ = t.version();
      AddToBullet(c);
      return;
    }
  }
  const Quaternion rotation = c.keepsUpright() ? Quat::identity : t.rotation();
  c.object_->setWorldTransform(bullet::MakeTransform(rotation, t.TransformPoint(c.center_)));
  c.seenVersion_ = t.version();
  // Moving the object does not move its broadphase box. Without this, queries would look for it
  // where it used to be.
  if (c.inBulletWorld_) world.updateSingleAabb(c.object_.get());
}

void PhysicsWorld::Impl::PlaceIfMoved(Collider& c) {
  if (c.transform().version() != c.seenVersion_) Place(c);
}

void PhysicsWorld::Impl::AddToBullet(Collider& c) {
  // Does nothing for a collider already in or without a shape, which is why Register may call it
  // straight after Place.
  if (c.inBulletWorld_ || !c.shape_) return;
  const int group = c.moving_ ? kMovingGroup : kStaticGroup;
  // Bullet pairs two objects only when each one's mask accepts the other's group. Clearing the
  // static bit here is what keeps static colliders from pairing with each other.
  const int mask = c.moving_ ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ kStaticGroup;
  world.addCollisionObject(c.object_.get(), group, mask);
  c.inBulletWorld_ = true;
}

void PhysicsWorld::Impl::RemoveFromBullet(Collider& c) {
  if (!c.inBulletWorld_) return;
  world.removeCollisionObject(c.object_.get());
  c.inBulletWorld_ = false;
}

// Decides the broadphase group. The answer is cached in `moving_`, so a change in the body above a
// collider takes effect through RefreshMoving.
bool PhysicsWorld::Impl::ComputeMoving(const Collider& c) const {
  return c.alwaysMoving() || c.attachedRigidbody() != nullptr;
}

// ---- triggers ----------------------------------------------------------------------------

bool PhysicsWorld::Impl::Overlaps(Collider& a, Collider& b) {
  Touching touching(QueryFilter{.layerMask = kAllLayers, .hitTriggers = true});
  // Accepts all layers and triggers: a trigger event depends on contact alone, not on a layer
  // mask.
  world.contactPairTest(a.object_.get(), b.object_.get(), touching);
  return touching.touched;
}

void PhysicsWorld::Impl::Notify(Collider& self, Collider& other, bool enter) {
  GameObject& owner = self.gameObject();
  // The list is complete before the first callback runs, because a callback may add, remove or
  // destroy components. Each Ref is then checked again just before its turn.
  std::vector<Ref<Component>> recipients;
  recipients.reserve(owner.components().size());
  for (const auto& c : owner.components()) recipients.emplace_back(c.get());
  // A body on another object hears about its child colliders too. When it is on the same object
  // its components are already listed, and adding them again would call them twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &owner)
    for (const auto& c : body->gameObject().components()) recipients.emplace_back(c.get());
  for (auto& ref : recipients) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->IsDestroying() || c->gameObject().IsDestroying()) continue;
    if (enter)
      c->OnTriggerEnter(other);
    else
      c->OnTriggerExit(other);
  }
}

void PhysicsWorld::Impl::UpdateTriggers() {
  // Brings the pair list up to date with the boxes that Place has just moved.
  world.computeOverlappingPairs();

  struct Candidate {
    std::pair<std::uint64_t, std::uint64_t> key;
    Ref<Collider> a;
    Ref<Collider> b;
  };
  // Callbacks wait until this loop is done: they may add or remove colliders and so change the
  // pair array being walked.
  std::vector<Candidate> current;
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Collider* a = ColliderOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Collider* b = ColliderOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a || !b) continue;
    if (!a->isTrigger() && !b->isTrigger()) continue;
    if (!a->moving_ && !b->moving_) continue;
    // A pair here only means that the bounding boxes overlap, so the shapes themselves are tested
    // last, after the cheap checks.
    if (!Overlaps(*a, *b)) continue;
    current.push_back(Candidate{PairKey(*a, *b), a, b});
  }
  // Sorting allows the binary search below and makes enter events go out in order of instance ids,
  // not in broadphase order.
  std::sort(current.begin(), current.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });

  std::vector<Pair> left;
  for (auto it = active.begin(); it != active.end();) {
    const bool still = std::binary_search(current.begin(), current.end(), Candidate{it->first, {}, {}},
                                          [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
    if (still) {
      ++it;
    } else {
      // Pairs leave `active` before any callback runs. If a callback then disables one of the
      // colliders, Leave no longer finds the pair and cannot send its exit twice.
      left.push_back(std::move(it->second));
      it = active.erase(it);
    }
  }
  // Exits go out before enters, so a collider moving from one trigger to another in a single step
  // leaves the first before it enters the second.
  for (Pair& p : left) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) continue;
    Notify(*a, *b, false);
    // Fetched again because the first callback may have destroyed either side.
    if ((a = p.a.get()) && (b = p.b.get())) Notify(*b, *a, false);
  }

  for (Candidate& cand : current) {
    Collider* a = cand.a.get();
    Collider* b = cand.b.get();
    // An earlier callback may have taken either out of the world.
    if (!a || !b || !a->inWorld() || !b->inWorld() || active.count(cand.key)) continue;
    // Recorded before the callbacks, so that a collider taken out during one is found by Leave and
    // gets its exit.
    active.emplace(cand.key, Pair{cand.a, cand.b});
    Notify(*a, *b, true);
    // If the first callback ended the pair, it is gone from `active` and the other side gets no
    // enter.
    if ((a = cand.a.get()) && (b = cand.b.get()) && active.count(cand.key)) Notify(*b, *a, true);
  }
}

// Ends all pairs of a collider that is leaving the world. As in UpdateTriggers, they are first
// moved out of `active` and only then announced, since callbacks may change the table.
void PhysicsWorld::Impl::Leave(Collider& c) {
  const auto id = c.GetInstanceID();
  std::vector<Pair> left;
  for (auto it = active.begin(); it != active.end();) {
    if (it->first.first == id || it->first.second == id) {
      left.push_back(std::move(it->second));
      it = active.erase(it);
    } else {
      ++it;
    }
  }
  // During shutdown the pairs are dropped without calling game code.
  if (shuttingDown) return;
  for (Pair& p : left) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    if (!a || !b) continue;
    Notify(*a, *b, false);
    if ((a = p.a.get()) && (b = p.b.get())) Notify(*b, *a, false);
  }
}

// ---- sweeps ------------------------------------------------------------------------------

// The sweep walks the broadphase itself: the character's upright capsule against upright boxes,
// spheres and upright capsules has a closed form (microseconds cheaper than Bullet's iterative
// cast); everything else goes to Bullet's own cast for that one object.
class SweepCollector : public btBroadphaseRayCallback {
 public:
  SweepCollector(const btConvexShape& shape, const btVector3& from, const btVector3& to, const QueryFilter& filter)
      : shape_(shape), from_(from), to_(to), filter_(filter) {
    AimBroadphaseRay(*this, from, to);
    // The closed form holds only for a capsule standing along y; other shapes and axes leave
    // `upright_` false and take the general paths in `process`.
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      if (capsule.getUpAxis() == 1) {
        upright_ = true;
        // Bullet's half height covers the straight middle part, without the round caps.
        halfHeight_ = capsule.getHalfHeight();
        radius_ = capsule.getRadius();
      }
    }
  }

  bool process(const btBroadphaseProxy* proxy) override {
    if (!filter_.Accepts(proxy)) return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape& other = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    // NotPrimitive means that the closed form does not cover this obstacle, so it falls through to
    // the casts below. Hit and Miss are final.
    if (upright_) {
      bullet::RayShapeHit hit;
      btVector3 contact;
      switch (bullet::UprightCapsuleSweep(halfHeight_, radius_, other, pose, from_, to_, hit, contact)) {
        case bullet::RayShapeAnswer::Hit:
          if (hit.fraction < fraction) Keep(object, hit.fraction, hit.normal, contact);
          return true;
        case bullet::RayShapeAnswer::Miss:
          return true;
        case bullet::RayShapeAnswer::NotPrimitive:
          break;
      }
    }
    // Convex obstacles go through ConvexSweep. What remains, such as a triangle mesh, goes to
    // Bullet's cast.
    if (other.isConvex()) {
      float f;
      btVector3 n, at;
      if (ConvexSweep(static_cast<const btConvexShape&>(other), pose, f, n, at) && f < fraction) Keep(object, f, n, at);
      return true;
    }
    btCollisionWorld::ClosestConvexResultCallback closest(from_, to_);
    // Starts from the best fraction so far, so Bullet reports only a nearer hit.
    closest.m_closestHitFraction = fraction;
    const btTransform start(btQuaternion::getIdentity(), from_);
    const btTransform end(btQuaternion::getIdentity(), to_);
    btCollisionWorld::objectQuerySingle(&shape_, start, end, const_cast<btCollisionObject*>(object), &other, pose,
                                        closest, 0.0f);
    if (closest.hasHit() && closest.m_closestHitFraction < fraction)
      Keep(object, closest.m_closestHitFraction, closest.m_hitNormalWorld, closest.m_hitPointWorld);
    return true;
  }

  const btCollisionObject* object = nullptr;
  // Starting at 1 with strict comparisons, a contact exactly at the end of the motion does not
  // count as a hit.
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

 private:
  // Any convex shape by conservative advancement on GJK's closest points: the plane through them
  // separates the shapes, so the moving shape can safely go as far as it takes to reach that
  // plane. Unlike Bullet's own cast this neither misses a contact reached within a short step
  // nor lets a shape that starts touching move further in.
  bool ConvexSweep(const btConvexShape& other, const btTransform& pose, float& hitFraction, btVector3& hitNormal,
                   btVector3& hitPoint) const {
    constexpr int kMaxIterations = 32;
    constexpr float kContact = 1e-3f;  // closer than this counts as touching (metres)
    const btVector3 motion = to_ - from_;
    float t = 0.0f;
    // Each round measures the gap at the current fraction and moves on to the separating plane.
    // Running out of rounds without contact counts as no hit.
    for (int i = 0; i < kMaxIterations; ++i) {
      btVoronoiSimplexSolver simplex;
      btGjkEpaPenetrationDepthSolver epa;
      btGjkPairDetector gjk(&shape_, &other, &simplex, &epa);
      btGjkPairDetector::ClosestPointInput input;
      input.m_transformA = btTransform(btQuaternion::getIdentity(), from_ + motion * t);
      input.m_transformB = pose;
      btPointCollector closest;
      gjk.getClosestPoints(input, closest, nullptr);
      if (!closest.m_hasResult) return false;
      const btVector3 n = closest.m_normalOnBInWorld;  // from the obstacle towards the moving shape
      // With motion (2, 0, 0) and normal (-1, 0, 0) this is 2: a full fraction closes two metres
      // of gap.
      const float approach = -motion.dot(n);              // distance closed per unit of fraction
      if (closest.m_distance < kContact) {
        // Without this test a character resting against a wall would be stopped even when walking
        // away from it.
        if (approach <= 0.0f) return false;  // touching, but moving along or away
        hitFraction = t;
        hitNormal = n;
        hitPoint = closest.m_pointInWorld;
        return true;
      }
      // Moving along or away from the plane never reaches it; this also keeps the division below
      // from a zero or tiny divisor.
      if (approach <= 1e-9f) return false;
      // Aims half the contact distance short of the plane, so a flat contact lands within kContact
      // without overlapping. A gap of 0.5 with an approach of 2 advances t by 0.4995 / 2 =
      // 0.24975.
      t += (closest.m_distance - 0.5f * kContact) / approach;
      // Already beyond the nearest obstacle found, so this one cannot win.
      if (t > fraction) return false;
    }
    return false;
  }

  void Keep(const btCollisionObject* o, float f, const btVector3& n, const btVector3& p) {
    object = o;
    fraction = f;
    normal = n;
    point = p;
  }

  const btConvexShape& shape_;
  btVector3 from_;
  btVector3 to_;
  QueryFilter filter_;
  bool upright_ = false;
  float halfHeight_ = 0.0f;
  float radius_ = 0.0f;
};

// Moves the shape unrotated from `from` to `to` and reports the first obstacle. The result is
// reset first, so after a miss it holds no old hit. Poses are not synced here.
bool PhysicsWorld::Impl::Sweep(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                               const QueryFilter& filter, SweepResult& result) {
  result = SweepResult{};
  const btVector3 motion = to - from;
  // A squared length, so motions shorter than a micrometre are treated as standing still.
  if (motion.length2() < 1e-12f) return false;
  SweepCollector sweep(shape, from, to, filter);
  btVector3 lo, hi;
  // The shape's box around the origin widens the broadphase ray, so obstacles that the shape's
  // side would touch are found and not just those on the centre line.
  shape.getAabb(btTransform::getIdentity(), lo, hi);
  broadphase.rayTest(from, to, sweep, lo, hi);
  if (!sweep.object) return false;
  btVector3 n = sweep.normal;
  // With no usable normal the obstacle is taken to face the motion head on.
  if (n.length2() < 1e-12f) n = -motion;
  n.normalize();
  if (n.dot(motion) > 0) n = -n;  // a mesh triangle met from behind
  result.collider = ColliderOf(sweep.object);
  result.fraction = std::clamp(sweep.fraction, 0.0f, 1.0f);
  result.normal = n;
  result.point = sweep.point;
  return true;
}

namespace {

struct Deepest : btCollisionWorld::ContactResultCallback {
  Deepest(const QueryFilter& f, const btCollisionObject* probe) : filter(f), probe_(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float depth = -cp.getDistance();
    // `deepest` starts at 0, so only real overlaps count. Distances of -0.01 and -0.03 leave a
    // depth of 0.03 and the direction belonging to it.
    if (depth <= deepest) return 0;
    deepest = depth;
    // Bullet's normal points from the second object towards the first.
    out = a->getCollisionObject() == probe_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
  QueryFilter filter;
  const btCollisionObject* probe_;
  float deepest = 0.0f;
  btVector3 out{0, 0, 0};
};

// Whether any accepted collider's box reaches into `lo`..`hi`: most moves touch nothing, and this
// costs a fraction of Bullet's contact test.
struct AnyBoxInside : btBroadphaseAabbCallback {
  explicit AnyBoxInside(const QueryFilter& f) : filter(f) {}
  bool process(const btBroadphaseProxy* proxy) override {
    if (!filter.Accepts(proxy)) return true;
    found = true;
    // One accepted box is enough to make the exact test worthwhile.
    return false;
  }
  QueryFilter filter;
  bool found = false;
};

}  // namespace

bool PhysicsWorld::Impl::DeepestPenetration(btCollisionObject& probe, const QueryFilter& filter, float slop,
                                            btVector3& push) {
  btVector3 lo, hi;
  probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
  const btVector3 inset(slop, slop, slop);
  AnyBoxInside any(filter);
  // The box is shrunk by `slop` on each side, so a neighbour that reaches in no deeper than the
  // tolerated amount does not trigger the contact test.
  broadphase.aabbTest(lo + inset, hi - inset, any);
  if (!any.found) return false;
  Deepest deepest(filter, &probe);
  world.contactTest(&probe, deepest);
  if (deepest.deepest <= slop || deepest.out.length2() < 1e-12f) return false;
  // Points out of the obstacle and is as long as the whole depth, with the slop not taken off.
  push = deepest.out.normalized() * deepest.deepest;
  return true;
}

// Gives the surface normal where the segment first hits, using the same collector as Raycast.
// `normal` is left alone when nothing is hit.
bool PhysicsWorld::Impl::RayNormal(const btVector3& from, const btVector3& to, const QueryFilter& filter,
                                   btVector3& normal) {
  RayCollector ray(from, to, filter, false);
  broadphase.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  normal = ray.best().normal;
  return true;
}

// ---- the system --------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  // Bullet pads every bounding box by a contact-keeping distance meant for its solver, which we
  // do not use; unpadded, a capsule walking a skin's width above the floor does not sweep the
  // floor at every horizontal step.
  gContactBreakingThreshold = 0.0f;
}

PhysicsWorld::~PhysicsWorld() {
  // Normally every collider has left through its OnDisable; let go of any that did not.
  impl_->shuttingDown = true;
  // Clearing `world_` makes a later Unregister return at once instead of reaching into a destroyed
  // world.
  for (Collider* c : impl_->colliders) {
    impl_->RemoveFromBullet(*c);
    c->world_ = nullptr;
  }
  impl_->colliders.clear();
}

// From here on Physics does nothing and leaving colliders send no exit events.
void PhysicsWorld::Shutdown() { impl_->shuttingDown = true; }

void PhysicsWorld::Physics() {
  if (impl_->shuttingDown) return;
  const float dt = Time::deltaTime();
  // A copy held by Refs, because a step may add, remove or destroy movers while the loop runs.
  std::vector<Ref<FirstPersonController>> movers(impl_->movers.begin(), impl_->movers.end());
  for (auto& mover : movers)
    if (FirstPersonController* m = mover.get(); m && m->isActiveAndEnabled()) m->PhysicsStep(dt);
  // Must follow the movers, so that triggers are judged at the poses reached in this step.
  SyncTransforms();
  impl_->UpdateTriggers();
}

// Compares one global transform version first, so repeated queries with nothing moved in between
// cost a single comparison. Otherwise each collider checks its own version and only the changed
// ones are placed.
void PhysicsWorld::SyncTransforms() {
  const std::uint64_t latest = Transform::LatestVersion();
  if (latest == impl_->syncedVersion) return;
  for (Collider* c : impl_->colliders) impl_->PlaceIfMoved(*c);
  impl_->syncedVersion = latest;
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::triggerPairCount() const { return impl_->active.size(); }

void PhysicsWorld::Register(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  // The index into the list lets Unregister remove the collider without a search.
  c.slot_ = impl_->colliders.size();
  impl_->colliders.push_back(&c);
  // The Bullet object survives leaving the world and is used again at the next registration.
  if (!c.object_) {
    c.object_ = std::make_unique<btCollisionObject>();
    c.object_->setUserPointer(&c);
  }
  // Has to come before Place, which may add the object and then needs the group.
  c.moving_ = impl_->ComputeMoving(c);
  impl_->Place(c);
  impl_->AddToBullet(c);
}

void PhysicsWorld::Unregister(Collider& c) {
  if (c.world_ != this) return;
  impl_->RemoveFromBullet(c);
  auto& list = impl_->colliders;
  // The last collider takes the freed slot: removing A from [A, B, C] gives [C, B]. When the
  // collider is itself the last, it is written over itself and popped.
  Collider* last = list.back();
  list[c.slot_] = last;
  last->slot_ = c.slot_;
  list.pop_back();
  c.world_ = nullptr;
  // Comes last, so that exit callbacks run when the collider is already out of the list and the
  // Bullet world.
  impl_->Leave(c);
}

void PhysicsWorld::RebuildShape(Collider& c) {
  if (c.world_ != this) return;
  c.seenScale_ = Vector3(std::nanf(""));  // never equal: forces a new shape
  impl_->Place(c);
}

// Re-evaluates the colliders under `root` when their body may have changed. Those not in this
// world are skipped, since Register works the flag out for itself.
void PhysicsWorld::RefreshMoving(GameObject& root) {
  for (Collider* c : root.GetComponentsInChildren<Collider>(true)) {
    if (c->world_ != this) continue;
    const bool moving = impl_->ComputeMoving(*c);
    if (moving == c->moving_) continue;
    // The broadphase group decides which pairs exist, so the proxy is made anew.
    impl_->RemoveFromBullet(*c);
    c->moving_ = moving;
    impl_->AddToBullet(*c);
  }
}

void PhysicsWorld::AddMover(FirstPersonController& mover) {
  // Adding a mover twice keeps one entry, so it is not stepped twice per physics step.
  if (std::find(impl_->movers.begin(), impl_->movers.end(), &mover) == impl_->movers.end())
    impl_->movers.push_back(&mover);
}

void PhysicsWorld::RemoveMover(FirstPersonController& mover) { std::erase(impl_->movers, &mover); }

// ---- queries -----------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, QueryTriggerInteraction triggers) {
  const Vector3 dir = Normalized(direction);
  // Written as a negation so that a NaN distance is refused along with a negative one.
  if (!(maxDistance >= 0.0f) || dir == Vec3::zero) return false;
  SyncTransforms();
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  RayCollector ray(from, to, QueryFilter{layerMask, HitsTriggers(triggers, queriesHitTriggers)}, false);
  impl_->broadphase.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  // Not null, since the filter accepts only objects that have a collider. On a miss `hit` stays as
  // the caller passed it.
  hit.collider = ColliderOf(ray.best().object);
  hit.gameObject = &hit.collider->gameObject();
  // The fraction refers to the cut length, not to maxDistance: an infinite ray hitting at fraction
  // 0.00005 gives 0.00005 × 100000 = 5 metres.
  hit.distance = ray.best().fraction * length;
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(ray.best().normal);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  const Vector3 dir = Normalized(direction);
  if (!(maxDistance >= 0.0f) || dir == Vec3::zero) return hits;
  SyncTransforms();
  const float length = std::min(maxDistance, kMaxRayLength);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + dir * length);
  RayCollector ray(from, to, QueryFilter{layerMask, HitsTriggers(triggers, queriesHitTriggers)}, true);
  impl_->broadphase.rayTest(from, to, ray);
  for (const RayCollector::Hit& h : ray.all()) {
    Collider* c = ColliderOf(h.object);
    const float distance = h.fraction * length;
    hits.push_back(RaycastHit{c, &c->gameObject(), origin + dir * distance, FromBt(h.normal), distance});
  }
  // Hits were gathered in broadphase order, so they are sorted to come nearest first.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!(radius >= 0.0f)) return {};
  SyncTransforms();
  btSphereShape sphere(radius);
  // A temporary object that is never added to the world; contactTest needs only its shape and
  // pose. Passing it to Touching tells the two sides of a contact apart.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(bullet::MakeTransform(center));
  Touching touching(QueryFilter{layerMask, HitsTriggers(triggers, queriesHitTriggers)}, &probe);
  impl_->world.contactTest(&probe, touching);
  return touching.found;
}

bool PhysicsWorld::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  // Runs the full overlap query, so it follows the same rules and costs as much as OverlapSphere.
  return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
