#include "app/automation/EngineInputDriver.h"

#include <string>

#include "app/automation/EngineFallbacks.h"
#include "app/automation/SceneLookup.h"
#include "engine/core/GameObject.h"

namespace automation {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

EngineInputDriver::EngineInputDriver() = default;
EngineInputDriver::~EngineInputDriver() = default;

void EngineInputDriver::BeforeFrame() {}

CommandResult EngineInputDriver::SetStick(engine::Vector2 deflection) {
  stick_ = deflection;
  return CommandResult::Failed("this build has no movement stick");
}

CommandResult EngineInputDriver::SetLook(float h, float y) {
  look_ = engine::Vector2(h, y);
  return CommandResult::Failed("this build has no look pad");
}

CommandResult EngineInputDriver::Press(std::string_view name) {
  return CommandResult::Failed("this build has no buttons to press " + Quoted(name));
}

CommandResult EngineInputDriver::Set(std::string_view name, const ScriptWord&) {
  return CommandResult::Failed("this build has no sliders or toggles to set " + Quoted(name));
}

CommandResult EngineInputDriver::Tap(engine::Vector2, const FrameStepper&) {
  return CommandResult::Failed("this build has no pointer input");
}

CommandResult EngineInputDriver::Interact() {
  return CommandResult::Failed("there is no interact button (" + std::string(kInteractButtonName) + ")");
}

CommandResult EngineInputDriver::Teleport(std::string_view object) {
  engine::GameObject* target = FindNamedObject(object);
  if (!target) return CommandResult::Failed("no object named " + Quoted(object));
  engine::GameObject* rig = FindPlayerRig();
  if (!rig) return CommandResult::Failed("there is no player in the loaded scenes");
  rig->transform().SetPositionAndRotation(target->transform().position(), target->transform().rotation());
  return CommandResult::Done();
}

CommandResult EngineInputDriver::LookAt(std::string_view object, const FrameStepper&) {
  if (!FindNamedObject(object)) return CommandResult::Failed("no object named " + Quoted(object));
  return CommandResult::Failed("this build has no look pad");
}

CommandResult EngineInputDriver::WalkTo(std::string_view object, float, const FrameStepper&) {
  if (!FindNamedObject(object)) return CommandResult::Failed("no object named " + Quoted(object));
  return CommandResult::Failed("this build has no navigation mesh");
}

}  // namespace automation
