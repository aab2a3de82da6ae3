/*
 * Builds and searches the tables an animator reads: parameters, states and transitions. The calls
 * that add states and transitions answer references, so conditions can be chained onto a new
 * transition. Transitions refer to states and parameters by name only, and the names are not
 * checked here; Animator::SetController resolves them, so the pieces may be added in any order
 * before that.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

// Conditions pile up on the transition, and all of them must hold at once for it to fire.
AnimatorTransition& AnimatorTransition::If(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::If, std::move(parameter)});
  return *this;
}

AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
  conditions.push_back({AnimatorConditionMode::IfNot, std::move(parameter)});
  return *this;
}

AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Greater, std::move(parameter), threshold});
  return *this;
}

AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
  conditions.push_back({AnimatorConditionMode::Less, std::move(parameter), threshold});
  return *this;
}

// The integer is stored as a float threshold, and the animator rounds it again when comparing.
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
  conditions.push_back({AnimatorConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
  return *this;
}

AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
  conditions.push_back({AnimatorConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
  return *this;
}

AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

AnimatorTransition& AnimatorTransition::ToSelf(bool allowed) {
  canTransitionToSelf = allowed;
  return *this;
}

// A repeated name is overwritten in place, so the parameter keeps its index and the list its
// order.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
  if (const int i = FindParameter(name); i >= 0) {
    parameters_[static_cast<std::size_t>(i)].type = type;
    parameters_[static_cast<std::size_t>(i)].defaultValue = defaultValue;
    return;
  }
  parameters_.push_back({std::move(name), type, defaultValue});
}

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  // Must copy the name before it is moved into the list below, just as the loop flag must read the
  // clip first.
  if (defaultState_.empty()) defaultState_ = name;
  const bool loop = clip && clip->isLooping();
  states_.push_back({std::move(name), std::move(clip), speed, loop});
  return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  transitions_.push_back({std::move(from), std::move(to)});
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition(std::string(), std::move(to));
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// The first match wins, so a later state with the same name cannot be reached by name.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
