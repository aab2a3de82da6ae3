#pragma once
// The trap the player sets in the last chapter. Using it closes its jaws (animation trigger),
// plays its sound, switches its collider off and calls back; permission is the caller's check.
// The enemy stepping into a set trap is the chapter script's business: it calls the enemy's
// HitTrap and, after its own delay, LeaveTrap.
#include <memory>
#include <string>

#include "game/world/InvolveComponent.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class InvolveTrap : public InvolveComponent {
 public:
  void Involve(bool makeNoize, Callback callback) override;

  std::string _animationTrigger = "Close";
  std::shared_ptr<const engine::AudioClip> _sound;
};

}  // namespace game
