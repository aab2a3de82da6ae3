/*
 * Steps a state machine over a shared controller. SetController turns the controller's names into
 * indices once, so a step works on integers and floats instead of strings. Advance then takes at
 * most one transition, moves the time, poses the hierarchy through the binding and sends the clip
 * events it passed, in that order. Parameter values of all kinds are floats in one array parallel
 * to the controller's parameter list, shared by setters, getters and conditions.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
  }
  return "parameter";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Drops the old state, values and transitions first, because their indices mean nothing under
// another controller. A null controller leaves the animator idle with state_ at -1.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  transitions_.clear();
  values_.clear();
  state_ = -1;
  time_ = 0.0;
  binding_.Clear();
  if (!controller_) return;

  const AnimatorController& c = *controller_;
  for (const auto& p : c.parameters()) values_.push_back(p.defaultValue);

  for (const auto& t : c.transitions()) {
    const int from = t.from.empty() ? -1 : c.FindState(t.from);
    const int to = c.FindState(t.to);
    // A transition naming an unknown state is dropped. An unknown parameter instead keeps its
    // condition with index -1, which never holds, so that transition never fires.
    if ((!t.from.empty() && from < 0) || to < 0) {
      Log::Error("Animator controller " + c.name() + ": transition " + (t.from.empty() ? "Any State" : t.from) +
                 " -> " + t.to + " names an unknown state");
      continue;
    }
    Transition resolved{from, to, {}, t.exitTime ? *t.exitTime : -1.0f, t.canTransitionToSelf};
    for (const auto& cond : t.conditions) {
      const int p = c.FindParameter(cond.parameter);
      if (p < 0)
        Log::Error("Animator controller " + c.name() + ": transition to " + t.to + " uses unknown parameter " +
                   cond.parameter);
      resolved.conditions.push_back({cond.mode, p, cond.threshold});
    }
    transitions_.push_back(std::move(resolved));
  }

  // Falls back to the first state when the default name is not found; with no states at all,
  // state_ stays -1 and Advance does nothing.
  int start = c.FindState(c.defaultState());
  if (start < 0 && !c.states().empty()) start = 0;
  if (start >= 0) Enter(start, 0.0f);
}

void Animator::WarnOnce(const std::string& what) const {
  if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
  warned_.push_back(what);
  const std::string owner = controller_ ? controller_->name() : std::string("Animator");
  Log::Warning(owner + ": " + what);
}

// Checks name and kind together: asking for a float under the name of a bool gives -1, just like
// an unknown name. Callers must test for -1 before indexing values_.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool warn) const {
  if (!controller_) {
    if (warn) WarnOnce("no controller to set " + std::string(name) + " on");
    return -1;
  }
  const int i = controller_->FindParameter(name);
  const bool sameKind = i >= 0 && controller_->parameters()[static_cast<std::size_t>(i)].type == type;
  if (!sameKind) {
    if (warn) WarnOnce(std::string("parameter '") + std::string(name) + "' of kind " + KindName(type) + " does not exist");
    return -1;
  }
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<std::size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Parameter(name, AnimatorParameterType::Trigger, true); i >= 0) values_[static_cast<std::size_t>(i)] = 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Trigger, false);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int i = Parameter(name, AnimatorParameterType::Bool, true); i >= 0)
    values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Bool, true);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Parameter(name, AnimatorParameterType::Float, true); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Float, true);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const int i = Parameter(name, AnimatorParameterType::Int, true); i >= 0)
    values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  const int i = Parameter(name, AnimatorParameterType::Int, true);
  return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<std::size_t>(i)])) : 0;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    WarnOnce("state '" + std::string(stateName) + "' could not be found");
    return false;
  }
  Enter(s, normalizedTime);
  return true;
}

const AnimatorState* Animator::currentState() const {
  if (!controller_ || state_ < 0) return nullptr;
  return &controller_->states()[static_cast<std::size_t>(state_)];
}

std::string_view Animator::currentStateName() const {
  const AnimatorState* s = currentState();
  return s ? std::string_view(s->name) : std::string_view();
}

float Animator::stateLength() const {
  const AnimatorState* s = currentState();
  // A state without a clip still takes a second per pass, so exit times on it mean something.
  return s && s->clip && s->clip->length() > 0.0f ? s->clip->length() : 1.0f;
}

// Not wrapped for a looping state: 5 seconds into a 2 second clip gives 2.5.
float Animator::normalizedTime() const { return currentState() ? static_cast<float>(time_ / stateLength()) : 0.0f; }

float Animator::clipTime() const {
  const AnimatorState* s = currentState();
  if (!s || !s->clip) return 0.0f;
  const double len = s->clip->length();
  if (len <= 0.0) return 0.0f;
  if (s->loop) {
    // fmod keeps the sign of the time, so backwards play needs the shift: with a length of 2, a
    // time of -0.5 becomes 1.5, while 5 becomes 1.
    double t = std::fmod(time_, len);
    if (t < 0.0) t += len;
    return static_cast<float>(t);
  }
  return static_cast<float>(std::clamp(time_, 0.0, len));
}

// state_ must be set before stateLength is read, as the length has to be that of the new state:
// 0.5 into a 2 second clip starts at 1 second.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  time_ = static_cast<double>(normalizedTime) * stateLength();
  passStart_ = true;
}

bool Animator::Holds(const Condition& c) const {
  if (c.parameter < 0) return false;
  const float v = values_[static_cast<std::size_t>(c.parameter)];
  switch (c.mode) {
    case AnimatorConditionMode::If: return v != 0.0f;
    case AnimatorConditionMode::IfNot: return v == 0.0f;
    case AnimatorConditionMode::Greater: return v > c.threshold;
    case AnimatorConditionMode::Less: return v < c.threshold;
    // Both sides are rounded first, so a value of 2.4 equals a threshold of 2.
    case AnimatorConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
    case AnimatorConditionMode::NotEqual: return std::lround(v) != std::lround(c.threshold);
  }
  return false;
}

const Animator::Transition* Animator::FindTransition() const {
  const float normalized = normalizedTime();
  auto ready = [&](const Transition& t) {
    // Frame steps summed in floats fall a hair short of whole passes; that close counts.
    if (t.exitTime >= 0.0f && normalized + 1.0e-4f < t.exitTime) return false;
    // all_of is true for an empty list, so a transition without conditions depends on its exit
    // time alone, and with neither it is ready at once.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) { return Holds(c); });
  };
  for (const auto& t : transitions_)
    if (t.from < 0 && (t.to != state_ || t.toSelf) && ready(t)) return &t;
  for (const auto& t : transitions_)
    if (t.from == state_ && ready(t)) return &t;
  return nullptr;
}

void Animator::Advance(float deltaSeconds) {
  // A zero step returns before transitions are looked at, so at time scale 0 a player on game time
  // changes no state and its triggers stay set.
  if (!controller_ || state_ < 0 || deltaSeconds <= 0.0f) return;

  // Looked up before the time moves, so exit times are judged on the time reached by the last
  // step, and a newly entered state already plays for this whole step.
  if (const Transition* t = FindTransition()) {
    // The triggers it read are used up, so one SetTrigger fires one transition.
    for (const auto& c : t->conditions)
      if (c.parameter >= 0 &&
          controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
        values_[static_cast<std::size_t>(c.parameter)] = 0.0f;
    Enter(t->to, 0.0f);
  }

  const AnimatorState& state = *currentState();
  const double from = time_;
  double to = from + static_cast<double>(deltaSeconds) * speed * state.speed;
  // Only the lower end is held: backwards play stops at 0, but forwards the time runs on past the
  // clip so that normalizedTime keeps growing, and clipTime clamps the pose.
  if (!state.loop) to = std::max(to, 0.0);

  std::vector<const AnimationEvent*> events;
  // A step that does not move still collects on a fresh pass, so events at its start fire even at
  // speed 0.
  if (state.clip && (to != from || passStart_)) state.clip->CollectEvents(from, to, state.loop, passStart_, events);
  // Time and pose are settled before any handler runs, so a handler that calls Play or
  // SetController does not have its change overwritten here.
  time_ = to;
  passStart_ = false;

  if (state.clip) binding_.Sample(state.clip, gameObject(), clipTime());

  // Handlers may change anything, this animator included; the clip stays alive through `keep`.
  const auto keep = state.clip;
  for (const AnimationEvent* e : events) {
    // Tested before each event, so a handler that disables or destroys this animator cuts off the
    // rest of the step's events.
    if (!isActiveAndEnabled() || IsDestroying()) break;
    if (!gameObject().SendMessage(e->functionName, e->argument))
      WarnOnce("animation event '" + e->functionName + "' has no receiver on " + gameObject().name());
  }
}

void Animator::OnEnable() { Engine::Current().System<AnimationSystem>().Add(*this); }

// Find answers null when no engine is running, and then there is no list to leave.
void Animator::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

}  // namespace engine
