#include "content/PropControllers.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace content {

namespace {

std::shared_ptr<const engine::AnimatorController> LockerDoorController() {
  auto swing = [](const char* name, float from, float to) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 0.4f, engine::WrapMode::ClampForever);
    clip->AddEulerKey("", 0.0f, {0.0f, from, 0.0f});
    clip->AddEulerKey("", 0.4f, {0.0f, to, 0.0f});
    return clip;
  };
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddBool("Hide");
  c->AddState("Open", swing("LockerOpen", -100.0f, -100.0f));
  c->AddState("Closing", swing("LockerClose", -100.0f, 0.0f));
  c->AddState("Opening", swing("LockerOpening", 0.0f, -100.0f));
  c->AddTransition("Open", "Closing").If("Hide");
  c->AddTransition("Closing", "Opening").IfNot("Hide");
  c->AddTransition("Opening", "Closing").If("Hide");
  return c;
}

// The Butcher takes the bed by its near side and heaves it up on its far edge (the object's
// x axis) to drag out whoever lies under it, then lets it drop back.
std::shared_ptr<const engine::AnimatorController> BedLiftController() {
  constexpr float kLift = -16.0f;  // degrees about x: the near side (+z) rises
  auto lying = std::make_shared<engine::AnimationClip>("BedLying", 0.1f, engine::WrapMode::ClampForever);
  lying->AddEulerKey("", 0.0f, {0.0f, 0.0f, 0.0f});
  auto heave = std::make_shared<engine::AnimationClip>("BedHeave", 1.8f, engine::WrapMode::Once);
  heave->AddEulerKey("", 0.0f, {0.0f, 0.0f, 0.0f});
  heave->AddEulerKey("", 0.3f, {kLift, 0.0f, 0.0f});
  heave->AddEulerKey("", 1.3f, {kLift * 0.9f, 0.0f, 0.0f});
  heave->AddEulerKey("", 1.6f, {0.0f, 0.0f, 0.0f});
  heave->AddEulerKey("", 1.7f, {-1.0f, 0.0f, 0.0f});
  heave->AddEulerKey("", 1.8f, {0.0f, 0.0f, 0.0f});
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddTrigger("Up");
  c->AddState("Lying", lying);
  c->AddState("Heave", heave);
  c->AddTransition("Lying", "Heave").If("Up");
  c->AddTransition("Heave", "Lying").ExitTime(1.0f);
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ControllerOf(PropController which) {
  static const auto lockerDoor = LockerDoorController();
  static const auto bedLift = BedLiftController();
  switch (which) {
    case PropController::LockerDoor: return lockerDoor;
    case PropController::BedLift: return bedLift;
  }
  return nullptr;
}

}  // namespace content
