/*
 * Keeps two lists of raw pointers to players and steps them from AfterUpdate, animators before
 * animations. Players join and leave through Add and Remove; while a pass runs, leaving only
 * blanks the slot, and the lists are compacted once both loops are done.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

namespace {

// Erasing in mid-pass would shift later players down one index and make the running loop skip one,
// so the slot is cleared instead. A player that is not in the list is ignored.
template <class T>
void Leave(std::vector<T*>& list, T& player, bool inPass, bool& dirty) {
  auto it = std::find(list.begin(), list.end(), &player);
  if (it == list.end()) return;
  if (inPass) {
    *it = nullptr;
    dirty = true;
  } else {
    list.erase(it);
  }
}

}  // namespace

AnimationSystem* AnimationSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindSystem<AnimationSystem>() : nullptr;
}

// A repeated Add is ignored, so a player is not stepped twice in one pass.
void AnimationSystem::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { Leave(animators_, animator, inPass_, dirty_); }

void AnimationSystem::Add(Animation& animation) {
  if (std::find(animations_.begin(), animations_.end(), &animation) == animations_.end())
    animations_.push_back(&animation);
}

void AnimationSystem::Remove(Animation& animation) { Leave(animations_, animation, inPass_, dirty_); }

// Slots cleared during a running pass are not counted.
std::size_t AnimationSystem::animatorCount() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto* p) { return p; }));
}

std::size_t AnimationSystem::animationCount() const {
  return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(), [](auto* p) { return p; }));
}

void AnimationSystem::AfterUpdate() {
  const TimeState& time = Engine::Current().time();
  auto delta = [&](AnimatorUpdateMode mode) {
    return mode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  };

  // Set before the first Advance, since event handlers run inside it and may end up in Remove.
  inPass_ = true;
  // Index loops over the sizes at the start: players enabled during the pass wait for the next.
  for (std::size_t i = 0, n = animators_.size(); i < n; ++i)
    if (Animator* a = animators_[i]) a->Advance(delta(a->updateMode));
  for (std::size_t i = 0, n = animations_.size(); i < n; ++i)
    if (Animation* a = animations_[i]) a->Advance(delta(a->updateMode));
  inPass_ = false;

  if (dirty_) {
    std::erase(animators_, nullptr);
    std::erase(animations_, nullptr);
    dirty_ = false;
  }
}

}  // namespace engine
