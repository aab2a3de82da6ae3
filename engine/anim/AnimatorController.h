#pragma once
// The data an Animator runs: named parameters, states that play clips, and the transitions
// between them. Built once by scene content, then shared read-only between animators as
// std::shared_ptr<const AnimatorController>.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddBool("Run");
//   c->AddTrigger("Angry");
//   c->AddState("Idle", idleClip);
//   c->AddState("Run", runClip);
//   c->AddTransition("Idle", "Run").If("Run");
//   c->AddTransition("Run", "Idle").IfNot("Run");
//   c->AddAnyStateTransition("Angry").If("Angry");
//
// Switches are immediate (no cross-fade).
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type;
  // The starting value: 0/1 for a bool or trigger, the number for a float or int.
  float defaultValue = 0.0f;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that only waits
  float speed = 1.0f;
  bool loop = false;  // otherwise the clip holds its last pose once played through
};

enum class AnimatorConditionMode {
  If,        // trigger set, or bool true
  IfNot,     // bool false
  Greater,   // float or int above the threshold
  Less,      // float or int below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int other than the threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // The state's normalized time (1 = one pass of its clip) it must have reached first.
  std::optional<float> exitTime;
  // Only for any-state transitions: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;

  // Fluent building.
  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& NotEqual(std::string parameter, int value);
  AnimatorTransition& ExitTime(float normalizedTime);
  AnimatorTransition& ToSelf(bool allowed = true);
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "AnimatorController") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Adding a parameter again replaces its type and default.
  void AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
  void AddTrigger(std::string name) { AddParameter(std::move(name), AnimatorParameterType::Trigger); }
  void AddBool(std::string name, bool defaultValue = false) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0f : 0.0f);
  }
  void AddFloat(std::string name, float defaultValue = 0.0f) {
    AddParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
  }
  void AddInt(std::string name, int defaultValue = 0) {
    AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(defaultValue));
  }

  // The first state added is the default one until SetDefaultState says otherwise. A state
  // loops when its clip's wrap mode is Loop; change `loop` on the answer to override.
  // References answered here stay valid as more states and transitions are added.
  AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1.0f);
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

  // Transitions are tried in the order added; any-state ones before those of the current state.
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
  const std::string& defaultState() const { return defaultState_; }

  // -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;
  std::string defaultState_;
};

}  // namespace engine
