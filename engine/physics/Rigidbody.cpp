/*
 * Has the physics world refresh the moving state for this object whenever the component is enabled
 * or disabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() { Engine::Current().System<PhysicsWorld>().RefreshMoving(gameObject()); }

void Rigidbody::OnDisable() {
  // Without a physics world there is nothing to refresh.
  if (PhysicsWorld* world = Engine::Current().FindSystem<PhysicsWorld>()) world->RefreshMoving(gameObject());
}

}  // namespace engine
