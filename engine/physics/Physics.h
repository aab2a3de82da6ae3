/*
 * Gives game code static access to rays and sphere tests without handling the world object. The
 * defaults differ by kind: rays skip the "Ignore Raycast" layer while sphere tests see all layers,
 * and both ignore triggers unless asked.
 */
#pragma once
// Scene queries on the running engine's physics world (see PhysicsWorld.h for the rules).
// Distances in metres; directions need not be unit length.
#include <limits>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
 public:
  // The world cuts longer rays to 100000 metres, so an infinite ray still has a finite end.
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // The third argument is the distance: a lone layer mask passed there converts to float and is
  // taken as metres.
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Sorted nearest first, with one entry per collider met.
  static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  // Lists each collider once, in no promised order; a negative radius gives an empty list.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool CheckSphere(const Vector3& center, float radius, int layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  static void SyncTransforms();
  static bool queriesHitTriggers();
  // Matters only to queries made with QueryTriggerInteraction::UseGlobal.
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
