#pragma once
// The automation driver's input side over the engine's own input paths:
//   stick      the first-person mover's stick input (what the on-screen stick feeds)
//   look       the input axes "H" and "Y" (what the look pad feeds)
//   press/set  the named Button, Toggle or Slider, pressed or set as a player would
//   tap        a pointer down and up through the event system
//   interact   presses the Button named "InteractButton" (the game screen's interact button)
//   teleport   the mover's teleport (collider off for the move)
//   lookat     turns through the look axes until the view faces the object within 1 degree, or,
//              for an object above or below what the head can reach, until the body faces it
//              and the head stays at its limit
//   approach   walks to a point a metre in front of a doorway, square to it, on the player's side
//   through    the same, then straight across to a point beyond (clear of a leaf standing open
//              either way)
//   walkto     follows a navigation-mesh path, steering the stick toward the next corner (at 0.7
//              of its reach to walk, at its edge to sprint) and turning the view toward it
//              through the look axes
// Where nothing reads the look axes (a scene with the bare mover and no game, such as the test
// arena), lookat and walkto turn the mover's body about its vertical axis instead, and lookat
// then faces the object on the ground plane.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/automation/InputDriver.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace automation {

class EngineInputDriver : public InputDriver {
 public:
  // The button `interact` presses.
  static constexpr std::string_view kInteractButtonName = "InteractButton";
  // A walk that has not arrived after this much game time fails.
  static constexpr float kWalkTimeoutSeconds = 60.0f;
  // A turn that has not faced its object after this much real time fails.
  static constexpr float kLookTimeoutSeconds = 10.0f;
  // `lookat` is done within this angle, degrees.
  static constexpr float kLookToleranceDegrees = 1.0f;
  // How far `walkto ... walk` pushes the stick: as far as the walking keys do, short of the
  // sprint at its edge.
  static constexpr float kWalkDeflection = 0.7f;
  // `walkto` has arrived within RADIUS on the ground plane and less than this apart in height,
  // metres (a floor of the house is about 4 m above the one below).
  static constexpr float kArrivalHeight = 2.0f;

  EngineInputDriver();
  ~EngineInputDriver() override;

  void BeforeFrame() override;
  CommandResult SetStick(engine::Vector2 deflection) override;
  CommandResult SetLook(float h, float y) override;
  CommandResult Press(std::string_view name) override;
  CommandResult Set(std::string_view name, const ScriptWord& value) override;
  CommandResult Tap(engine::Vector2 point, const FrameStepper& step) override;
  CommandResult Interact() override;
  CommandResult Teleport(std::string_view object, const engine::Vector3& offset) override;
  CommandResult LookAt(std::string_view object, const FrameStepper& step) override;
  CommandResult WalkTo(std::string_view object, float radius, WalkPace pace, const FrameStepper& step) override;
  CommandResult WalkThrough(std::string_view door, bool across, WalkPace pace, const FrameStepper& step) override;

 private:
  // Follows navigation-mesh paths toward where `goalNow` says (none: the goal is gone); within
  // `straightWithin` metres of a goal the mesh does not reach it walks straight at it.
  CommandResult WalkToward(const std::string& what, const std::function<std::optional<engine::Vector3>()>& goalNow,
                           float radius, WalkPace pace, const FrameStepper& step, float straightWithin = 0.0f);
  engine::GameObject* Rig();

  engine::Ref<engine::GameObject> rig_;
  engine::Vector2 stick_{0.0f};
  engine::Vector2 look_{0.0f};
};

}  // namespace automation
