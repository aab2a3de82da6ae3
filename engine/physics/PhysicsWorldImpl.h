#pragma once
// Inside of PhysicsWorld, shared by the .cpp files of this folder only (it includes Bullet).
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Transform;

// Which colliders a query or sweep may meet.
struct QueryFilter {
  int layerMask = kAllLayers;
  bool hitTriggers = false;
  // Colliders on this transform or below it are skipped (a mover never meets itself).
  const Transform* excludeRoot = nullptr;

  bool Accepts(const btBroadphaseProxy* proxy) const;
};

struct SweepResult {
  Collider* collider = nullptr;
  float fraction = 1.0f;        // of the way from start to end
  btVector3 normal{0, 1, 0};    // unit, facing the moving shape
  btVector3 point{0, 0, 0};     // where the shapes met
};

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};

  std::vector<Collider*> colliders;
  std::vector<FirstPersonController*> movers;
  std::uint64_t syncedVersion = 0;  // Transform::LatestVersion() at the last full placement

  // Trigger pairs whose enter was reported, by the instance ids of the two colliders (lower first).
  struct Pair {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> active;
  bool shuttingDown = false;

  // Puts the collider where its object is now, rebuilding the shape when the scale changed.
  void Place(Collider& c);
  void PlaceIfMoved(Collider& c);
  void AddToBullet(Collider& c);
  void RemoveFromBullet(Collider& c);
  bool ComputeMoving(const Collider& c) const;

  // Overlap of two colliders' shapes (touching counts).
  bool Overlaps(Collider& a, Collider& b);
  void UpdateTriggers();
  void Leave(Collider& c);
  void Notify(Collider& self, Collider& other, bool enter);

  // Closest blocking hit of `shape` moved from `from` to `to` without turning.
  bool Sweep(const btConvexShape& shape, const btVector3& from, const btVector3& to, const QueryFilter& filter,
             SweepResult& result);
  // The deepest overlap of `probe` (where it stands now) with a collider the filter lets
  // through, deeper than `slop` metres: answers the shortest way out of it (unit direction
  // times depth) in `push`.
  bool DeepestPenetration(btCollisionObject& probe, const QueryFilter& filter, float slop, btVector3& push);
  // Closest ray hit's normal (facing the ray).
  bool RayNormal(const btVector3& from, const btVector3& to, const QueryFilter& filter, btVector3& normal);
};

}  // namespace engine
