#pragma once
// Keeps its object at a target's world position every frame (the rotation stays its own), for
// things that must follow a moving object without being parented to it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class TransformSnap : public engine::Component {
 public:
  void Update() override;

  engine::Ref<engine::GameObject> _target;
};

}  // namespace game
