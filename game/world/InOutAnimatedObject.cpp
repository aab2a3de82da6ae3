/*
 * Two flags make the triggers alternate: sending one blocks its repeat and allows the other again.
 * Both flags begin false, so either trigger may come first.
 */
#include "game/world/InOutAnimatedObject.h"

#include "engine/core/Log.h"

namespace game {

void InOutAnimatedObject::Start() {
  objectAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  if (!objectAnimator) engine::Log::Error("InOutAnimatedObject could not find animator");
}

void InOutAnimatedObject::SendOpeningTrigger(std::string_view triggerName) {
  if (isAlreadyStarted) return;
  // Without an animator nothing is sent, yet the flags below still change.
  if (auto* animator = objectAnimator.get()) animator->SetTrigger(triggerName);
  isAlreadyStarted = true;
  isAlreadyFinishing = false;
}

void InOutAnimatedObject::SendFinishingTrigger(std::string_view triggerName) {
  if (isAlreadyFinishing) return;
  if (auto* animator = objectAnimator.get()) animator->SetTrigger(triggerName);
  isAlreadyStarted = false;
  isAlreadyFinishing = true;
}

}  // namespace game
