#pragma once
// Makes a door built by content::Door (a "Hinge" holding its "Leaf", a "NavDoorway") into a
// working hinged door: an InvolveDoor whose swing is one clip turning the hinge (both hinges of a
// two-leaf door), and a sound source for its creaks. Units: degrees and seconds.
#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {
class InvolveDoor;
}  // namespace game

namespace content {

struct SwingDoorOptions {
  float openDegrees = 100.0f;  // how far the hinge turns (positive: toward the door's -z side)
  float seconds = 0.8f;        // how long one swing takes
  std::shared_ptr<const engine::AudioClip> openSound;   // silent placeholders when not given
  std::shared_ptr<const engine::AudioClip> closeSound;
};

game::InvolveDoor* FitSwingDoor(engine::GameObject* door, const SwingDoorOptions& options = {});

}  // namespace content
