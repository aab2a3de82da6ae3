#pragma once
// Animators for test rigs of the player: one controller with every parameter the player's
// animators use. Without states a trigger stays set until read, which is what tests look at.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace testing_support {

inline std::shared_ptr<const engine::AnimatorController> PlayerAnimatorParams() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* t : {"Death", "PickUp", "Noize", "Increasing", "Decreasing", "Up"}) c->AddTrigger(t);
    for (const char* b : {"Activate", "Hide"}) c->AddBool(b);
    return c;
  }();
  return controller;
}

inline engine::Animator* AnimatorOn(engine::GameObject* go) {
  auto* animator = go->AddComponent<engine::Animator>();
  animator->SetController(PlayerAnimatorParams());
  return animator;
}

}  // namespace testing_support
