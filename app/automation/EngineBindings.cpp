#include "app/automation/EngineBindings.h"

#include "engine/core/GameObject.h"

namespace automation::bindings {

engine::GameObject* FindPlayerRig() { return nullptr; }

bool RigControlsEnabled(engine::GameObject&) { return false; }

void ApplyStick(engine::GameObject*, engine::Vector2) {}

void ApplyLook(float, float) {}

void TeleportRig(engine::GameObject& rig, const engine::Vector3& position, const engine::Quaternion& rotation) {
  rig.transform().SetPositionAndRotation(position, rotation);
}

CommandResult PressWidget(std::string_view) { return CommandResult::Failed("this build has no buttons"); }

CommandResult SetWidget(std::string_view, const ScriptWord&) {
  return CommandResult::Failed("this build has no sliders or toggles");
}

CommandResult TapAt(engine::Vector2, const FrameStepper&) {
  return CommandResult::Failed("this build has no pointer input");
}

std::optional<WalkPath> FindWalkPath(const engine::Vector3&, const engine::Vector3&, std::string& why) {
  why = "this build has no navigation mesh";
  return std::nullopt;
}

std::optional<PlayerState> FallbackPlayerState() {
  engine::GameObject* rig = FindPlayerRig();
  if (!rig) return std::nullopt;
  PlayerState state;
  state.position = rig->transform().position();
  state.forward = rig->transform().forward();
  state.controls = RigControlsEnabled(*rig);
  return state;
}

UiState FallbackUiState() { return {}; }

}  // namespace automation::bindings
