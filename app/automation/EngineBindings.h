#pragma once
// Where the automation driver meets the engine's own types: the first-person mover, the widgets,
// the input axes and the navigation mesh. Everything above this file (the runner, the walk and
// turn logic, the dump) knows only these functions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/CommandResult.h"
#include "app/automation/InputDriver.h"
#include "app/automation/StateProviders.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace automation::bindings {

// The object carrying the first-person mover, the first active one in scene order.
engine::GameObject* FindPlayerRig();
// The mover's enabled flag (the player's controls).
bool RigControlsEnabled(engine::GameObject& rig);
// Holds the movement stick at the deflection (x right, y forward) until the next call.
void ApplyStick(engine::GameObject* rig, engine::Vector2 deflection);
// Holds the look pad's axes "H" and "Y" for the coming frame.
void ApplyLook(float h, float y);
// Puts the rig at the pose as the mover teleports (collider off for the move).
void TeleportRig(engine::GameObject& rig, const engine::Vector3& position, const engine::Quaternion& rotation);

CommandResult PressWidget(std::string_view name);
CommandResult SetWidget(std::string_view name, const ScriptWord& value);
CommandResult TapAt(engine::Vector2 point, const FrameStepper& step);

struct WalkPath {
  std::vector<engine::Vector3> corners;  // start first, end last
  bool partial = false;                  // ends short of the goal
};
// A navigation-mesh path between two points, or the reason there is none.
std::optional<WalkPath> FindWalkPath(const engine::Vector3& from, const engine::Vector3& to, std::string& why);

// The dump's fallbacks when the game registered no provider.
std::optional<PlayerState> FallbackPlayerState();
UiState FallbackUiState();

}  // namespace automation::bindings
