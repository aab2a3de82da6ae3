#pragma once
// Animation controllers of props, made in code and placed by name in level files
// ("Animator": {"controller": "LockerDoor"}).
#include <memory>
#include <string_view>

namespace engine {
class AnimatorController;
}

namespace content {

enum class PropController {
  LockerDoor,  // a locker's door swings shut while "Hide" is on
  BedLift,     // a bed heaved up on its far edge, and let fall, on "Up"
};

std::shared_ptr<const engine::AnimatorController> ControllerOf(PropController which);

}  // namespace content
