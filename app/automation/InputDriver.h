#pragma once
// The input side of the automation driver: everything a script does goes through the game's own
// input paths (the movement stick, the look pad's axes, the buttons), never around them.
// EngineInputDriver is the implementation over the engine's widgets and mover; tests or the game
// may bring their own.
#include <functional>
#include <string>
#include <string_view>

#include "app/automation/CommandResult.h"
#include "app/automation/ScriptTokenizer.h"
#include "engine/core/Math.h"

namespace automation {

// Runs one frame of the game. Answers false when no frame could run (the game has quit).
using FrameStepper = std::function<bool()>;

// How `walkto` moves the stick: walking (0.7 of its reach, as the keys walk; silent) or sprinting
// (pushed to its edge; the enemy hears it).
enum class WalkPace { Walk, Sprint };

class InputDriver {
 public:
  virtual ~InputDriver() = default;

  // Called by the runner once before each frame it runs.
  virtual void BeforeFrame() {}

  // Held until changed: the movement stick's deflection (each axis -1..1) and the look pad's
  // axes "H" and "Y". The runner releases them (zero) when a timed hold ends.
  virtual CommandResult SetStick(engine::Vector2 deflection) = 0;
  virtual CommandResult SetLook(float h, float y) = 0;

  // Presses the named button, toggle or slider handle; fails when it is missing, hidden or not
  // interactable.
  virtual CommandResult Press(std::string_view name) = 0;
  // Sets the named slider (a number) or toggle (true/false, 1/0) as a player would.
  virtual CommandResult Set(std::string_view name, const ScriptWord& value) = 0;
  // A touch going down and up at a point in the reference resolution's coordinates.
  virtual CommandResult Tap(engine::Vector2 point, const FrameStepper& step) = 0;
  // Presses the interact button, whatever it offers now.
  virtual CommandResult Interact() = 0;
  // Puts the player at the object's position (moved by `offset`, world metres) and rotation.
  virtual CommandResult Teleport(std::string_view object, const engine::Vector3& offset) = 0;
  // Turns the view until it faces the object (within 1 degree), running frames as needed.
  virtual CommandResult LookAt(std::string_view object, const FrameStepper& step) = 0;
  // Walks (or sprints) along a navigation-mesh path until within `radius` metres of the object;
  // fails after 60 s of game time.
  virtual CommandResult WalkTo(std::string_view object, float radius, WalkPace pace, const FrameStepper& step) = 0;
  // Walks square to the doorway of the door object (its forward is the doorway's normal), to a
  // metre in front of it on the player's side, and with `across` on to a little beyond it.
  virtual CommandResult WalkThrough(std::string_view door, bool across, WalkPace pace, const FrameStepper& step) {
    (void)across;
    (void)pace;
    (void)step;
    return CommandResult::Failed("this driver cannot walk through " + std::string(door));
  }
};

}  // namespace automation
