#pragma once
// Marks an object (with the colliders on it and below it) as one that moves on its own: the
// enemy, a carried object. There are no dynamics here: a Rigidbody is always kinematic, moved by
// whoever moves its transform. It matters for trigger volumes only: a trigger reports a pair
// only when at least one side moves, that is has a Rigidbody attached or is a
// CharacterController (see PhysicsWorld.h).
#include "engine/core/Component.h"

namespace engine {

class Rigidbody : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
