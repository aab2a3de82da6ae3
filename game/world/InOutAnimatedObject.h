#pragma once
// A prop with an opening and a finishing animation (a cupboard door, a trapdoor), driven by
// scene-bound events: each trigger is sent once until the other one has been.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class InOutAnimatedObject : public engine::Component {
 public:
  void Start() override;

  void SendOpeningTrigger(std::string_view triggerName);
  void SendFinishingTrigger(std::string_view triggerName);

  bool IsAlreadyStarted() const { return isAlreadyStarted; }
  bool IsAlreadyFinishing() const { return isAlreadyFinishing; }

 private:
  engine::Ref<engine::Animator> objectAnimator;
  bool isAlreadyStarted = false;
  bool isAlreadyFinishing = false;
};

}  // namespace game
