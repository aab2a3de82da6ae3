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

}  // namespace

std::shared_ptr<const engine::AnimatorController> ControllerOf(PropController which) {
  static const auto lockerDoor = LockerDoorController();
  switch (which) {
    case PropController::LockerDoor: return lockerDoor;
  }
  return nullptr;
}

}  // namespace content
