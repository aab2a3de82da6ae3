#pragma once
// Runs an AnimatorController on its object: keeps the parameter values, the current state and its
// time, switches state when a transition's conditions hold, poses the object's hierarchy from the
// state's clip and delivers the clip's events. Advanced by the AnimationSystem once per frame
// while active and enabled; a disabled animator keeps its pose and state and sends no events.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// Which clock drives a player: game time (stops at time scale 0) or real time (menus that
// animate while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  // Resets every parameter to its default and enters the default state. The controller must not
  // change while an animator uses it.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Parameters. Naming one the controller lacks (or of another kind) logs one warning per name
  // and does nothing; reading one answers its kind's zero.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  // Whether a trigger is set and not yet consumed by a transition.
  bool IsTriggerSet(std::string_view name) const;

  // Jumps to a state (no transition, no cross-fade), at a normalized time (1 = one pass of its
  // clip). Answers false, with a warning, for an unknown state.
  bool Play(std::string_view stateName, float normalizedTime = 0.0f);

  // Empty while there is no controller.
  std::string_view currentStateName() const;
  bool IsInState(std::string_view stateName) const { return !stateName.empty() && currentStateName() == stateName; }
  // Passes of the current state's clip since it was entered (keeps growing past 1 while a
  // non-looping state holds its last pose).
  float normalizedTime() const;
  // Seconds into the current state's clip (wrapped for a looping state).
  float clipTime() const;

  // Multiplies every state's speed; 0 holds the pose (transitions still run).
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // One step of `deltaSeconds`; the AnimationSystem calls it.
  void Advance(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned() override { binding_.Clear(); }

 private:
  struct Condition {
    AnimatorConditionMode mode;
    int parameter;  // -1: unknown, never holds
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    float exitTime;  // < 0: none
    bool toSelf;
  };

  const AnimatorState* currentState() const;
  float stateLength() const;
  int Parameter(std::string_view name, AnimatorParameterType type, bool warn) const;
  void WarnOnce(const std::string& what) const;
  void Enter(int state, float normalizedTime);
  const Transition* FindTransition() const;
  bool Holds(const Condition& c) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Transition> transitions_;
  std::vector<float> values_;
  int state_ = -1;
  double time_ = 0.0;       // seconds since the state was entered, scaled by speed
  bool passStart_ = false;  // the next step is the first of a pass: events at its start count
  AnimationBinding binding_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
