#include "app/automation/EngineBindings.h"

#include <cmath>

#include "app/automation/SceneLookup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/InputDevice.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace automation::bindings {

engine::GameObject* FindPlayerRig() {
  auto* mover = engine::SceneManager::FindObjectOfType<engine::FirstPersonController>();
  return mover ? &mover->gameObject() : nullptr;
}

bool RigControlsEnabled(engine::GameObject& rig) {
  auto* mover = rig.GetComponent<engine::FirstPersonController>();
  return mover && mover->enabled();
}

void ApplyStick(engine::GameObject* rig, engine::Vector2 deflection) {
  // The on-screen stick's axes, which the game's player reads, and the mover itself, which
  // nothing else feeds in a scene without the game.
  engine::InputAxes::Set("Horizontal", deflection.x);
  engine::InputAxes::Set("Vertical", deflection.y);
  if (!rig) return;
  if (auto* mover = rig->GetComponent<engine::FirstPersonController>()) mover->SetMoveInput(deflection);
}

void ApplyLook(float h, float y) {
  // Written between frames, the axes hold for the coming frame, as the look pad's would.
  engine::InputAxes::Set("H", h);
  engine::InputAxes::Set("Y", y);
}

void TeleportRig(engine::GameObject& rig, const engine::Vector3& position, const engine::Quaternion& rotation) {
  if (auto* mover = rig.GetComponent<engine::FirstPersonController>())
    mover->Teleport(position, rotation);
  else
    rig.transform().SetPositionAndRotation(position, rotation);
}

namespace {

CommandResult Refused(std::string_view name, engine::PressResult result) {
  return CommandResult::Failed(Quoted(name) + " is " + engine::PressResultText(result));
}

// A widget takes input as a player's finger would: shown and interactable.
engine::PressResult Reachable(const engine::Selectable& widget) {
  if (!widget.IsShown()) return engine::PressResult::Hidden;
  if (!widget.IsInteractable()) return engine::PressResult::NotInteractable;
  return engine::PressResult::Pressed;
}

}  // namespace

CommandResult PressWidget(std::string_view name) {
  engine::GameObject* object = FindNamedObject(name);
  if (!object) return CommandResult::Failed("no object named " + Quoted(name));
  // A slider's handle is a child of the slider; pressing it presses the slider.
  auto* widget = object->GetComponentInParent<engine::Selectable>();
  if (!widget) return CommandResult::Failed(Quoted(name) + " is not a button, toggle or slider");
  const engine::PressResult result = widget->Press();
  if (result != engine::PressResult::Pressed) return Refused(name, result);
  return CommandResult::Done();
}

CommandResult SetWidget(std::string_view name, const ScriptWord& value) {
  engine::GameObject* object = FindNamedObject(name);
  if (!object) return CommandResult::Failed("no object named " + Quoted(name));
  if (auto* slider = object->GetComponentInParent<engine::Slider>()) {
    const auto number = value.quoted ? std::nullopt : ParseScriptNumber(value.text);
    if (!number) return CommandResult::Failed("a slider takes a number, not " + Quoted(value.text));
    if (const auto reach = Reachable(*slider); reach != engine::PressResult::Pressed) return Refused(name, reach);
    slider->SetValue(static_cast<float>(*number));
    return CommandResult::Done();
  }
  if (auto* toggle = object->GetComponentInParent<engine::Toggle>()) {
    bool on;
    if (value.text == "true" || value.text == "1") {
      on = true;
    } else if (value.text == "false" || value.text == "0") {
      on = false;
    } else {
      return CommandResult::Failed("a toggle takes true or false, not " + Quoted(value.text));
    }
    if (const auto reach = Reachable(*toggle); reach != engine::PressResult::Pressed) return Refused(name, reach);
    toggle->SetIsOn(on);
    return CommandResult::Done();
  }
  return CommandResult::Failed(Quoted(name) + " is not a slider or toggle");
}

CommandResult TapAt(engine::Vector2 point, const FrameStepper& step) {
  // Reference-resolution units of the top-most canvas; with no canvas they are screen pixels.
  auto& events = engine::EventSystem::Current();
  const auto canvases = events.CanvasesInDrawOrder();
  const engine::Vector2 screen = canvases.empty() ? point : canvases.back()->CanvasToScreen(point);
  constexpr int kFinger = 0;
  // A tap is a touch: the prompts take the touch look (the icon alone) from now on.
  engine::InputDevice::SetLastUsed(engine::InputDeviceKind::Touch);
  events.PointerDown(kFinger, screen);
  const bool ran = step();
  engine::EventSystem::Current().PointerUp(kFinger, screen);
  if (!ran) return CommandResult::Failed("the game has quit");
  return CommandResult::Done();
}

std::optional<WalkPath> FindWalkPath(const engine::Vector3& from, const engine::Vector3& to, std::string& why) {
  // A rig's position may be its capsule's centre, well above the floor; an object may stand on
  // furniture. Both ends are taken to the mesh under them: the nearest point close to the spot, or
  // to a spot lower down (a shelf near the ceiling is nearer the floor above than its own), and
  // failing those the nearest point within the search distance.
  constexpr float kMeshSearchDistance = 2.5f;
  const auto floorUnder = [](const engine::Vector3& at, engine::NavMeshHit& hit) {
    constexpr float kNear = 1.0f;
    for (const float down : {0.0f, 0.8f, 1.6f, 2.4f})
      if (engine::NavMesh::SamplePosition(at - engine::Vector3(0.0f, down, 0.0f), kNear, hit)) return true;
    return engine::NavMesh::SamplePosition(at, kMeshSearchDistance, hit);
  };
  engine::NavMeshHit start;
  engine::NavMeshHit end;
  if (!floorUnder(from, start)) {
    why = "the player stands off the navigation mesh";
    return std::nullopt;
  }
  if (!floorUnder(to, end)) {
    why = "no navigation mesh near it";
    return std::nullopt;
  }
  engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(start.position, end.position, engine::NavMesh::AllAreas, path) ||
      path.status == engine::NavMeshPathStatus::PathInvalid || path.corners.empty()) {
    why = "the navigation mesh has no way there";
    return std::nullopt;
  }
  WalkPath walk;
  walk.corners = std::move(path.corners);
  walk.partial = path.status == engine::NavMeshPathStatus::PathPartial;
  return walk;
}

std::optional<PlayerState> FallbackPlayerState() {
  engine::GameObject* rig = FindPlayerRig();
  if (!rig) return std::nullopt;
  PlayerState state;
  state.position = rig->transform().position();
  // Where the player looks: the rig's camera when it carries one (it tilts), else its body.
  const auto* eye = rig->GetComponentInChildren<engine::Camera>();
  state.forward = (eye ? eye->transform() : rig->transform()).forward();
  state.controls = RigControlsEnabled(*rig);
  return state;
}

UiState FallbackUiState() {
  // The shown panels: active objects directly under an active root canvas.
  UiState ui;
  for (auto* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>()) {
    if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    for (engine::Transform* child : canvas->transform().children())
      if (child->gameObject().activeSelf() && !child->gameObject().IsDestroying())
        ui.visible.push_back(child->gameObject().name());
  }
  return ui;
}

}  // namespace automation::bindings
