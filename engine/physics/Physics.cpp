/*
 * Forwards the static query calls to the current engine's PhysicsWorld and holds no state of its
 * own. The rules for range, filtering and syncing live in the world's methods; these calls only
 * reorder arguments or drop a result.
 */
#include "engine/physics/Physics.h"

namespace engine {

namespace {
// Looked up at every call and not cached, so the queries follow whichever engine is current.
PhysicsWorld& World() { return Engine::Current().System<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      int layerMask, QueryTriggerInteraction triggers) {
  return World().Raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // The world needs somewhere to write the hit; this overload only reports whether there was one.
  RaycastHit ignored;
  return World().Raycast(origin, direction, maxDistance, ignored, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return World().Raycast(ray.origin, ray.direction, maxDistance, hit, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return World().OverlapSphere(center, radius, layerMask, triggers);
}

bool Physics::CheckSphere(const Vector3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return World().CheckSphere(center, radius, layerMask, triggers);
}

// The queries above sync by themselves, so this serves code that needs Bullet's poses brought up
// to date without asking a query.
void Physics::SyncTransforms() { World().SyncTransforms(); }
bool Physics::queriesHitTriggers() { return World().queriesHitTriggers; }
// Changes the world's own setting, so it lasts for later queries until it is set again.
void Physics::SetQueriesHitTriggers(bool hit) { World().queriesHitTriggers = hit; }

}  // namespace engine
