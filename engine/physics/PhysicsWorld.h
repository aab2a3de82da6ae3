#pragma once
// The collision world of the running engine, on Bullet's collision world (collision detection
// only, no dynamics). Reach it with Engine::Current().System<PhysicsWorld>() (made on first use)
// or through the Physics facade.
//
// In the frame's physics step it moves the first-person movers, places every collider whose
// object moved, and reports trigger volumes:
//   * A pair of colliders counts when at least one is a trigger and at least one moves: it has a
//     Rigidbody attached (on its object or an ancestor) or is a CharacterController. So a static
//     trigger overlapping a static wall reports nothing, and neither does a door leaf swinging
//     through a trigger; the player and the enemy carry the moving side.
//   * OnTriggerEnter(other) goes to every active, enabled component of both objects (and of the
//     Rigidbody's object, when that is an ancestor), each told the other side's collider, in the
//     step in which the shapes first overlap; OnTriggerExit in the step in which they no longer do.
//   * Leaving is also reported at once when either collider leaves the world (disabled, its
//     object deactivated or destroyed), and at the next step when the pair stops counting (the
//     trigger became solid, the Rigidbody went away). Components of an object that is going away
//     are not called.
// Queries see every collider where its object stands now: before answering, colliders whose
// objects moved since the last placement are placed again (cheap when nothing moved).
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class FirstPersonController;
class GameObject;

// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction {
  UseGlobal,  // as PhysicsWorld::queriesHitTriggers says (false unless changed)
  Ignore,
  Collide,
};

struct RaycastHit {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // unit, facing the ray
  float distance = 0.0f;  // metres from the origin
};

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Physics() override;
  void Shutdown() override;

  // Closest hit along the ray within maxDistance (metres; infinity allowed) among colliders whose
  // layer is in layerMask. A ray that starts inside a solid collider does not hit that collider.
  // A zero direction or a negative distance hits nothing.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = kDefaultRaycastLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Every collider the ray meets (one hit each, its nearest), nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Colliders touching or inside the sphere.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Places colliders whose objects moved. Queries and the physics step do this themselves.
  void SyncTransforms();

  // Whether queries asking UseGlobal see triggers.
  bool queriesHitTriggers = false;

  std::size_t colliderCount() const;
  std::size_t triggerPairCount() const;

  // Used by the components of this folder.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void RebuildShape(Collider& collider);
  void RefreshMoving(GameObject& root);
  void AddMover(FirstPersonController& mover);
  void RemoveMover(FirstPersonController& mover);

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
