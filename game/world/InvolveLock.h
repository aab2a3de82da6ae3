#pragma once
// A padlock or bolt hanging on a door or a main door. Used with permission, it plays its fall
// animation and sound and, unless told otherwise, stops being a lock one second later (the
// object stays to finish its fall).
#include <memory>
#include <string>

#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class InvolveLock : public InvolveComponent {
 public:
  // Locked to the item of `requiredItem` when one is set, else usable.
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  // The door it hangs on has opened: it falls off (its own fall animation, or a drop to the
  // floor below it) and stands in nobody's way from then on.
  void FallOff();

  const std::string& AnimationTriger() const { return _animationTrigger; }
  void SetAnimationTriger(std::string trigger) { _animationTrigger = std::move(trigger); }

  // Scene-bound handlers (the editor's event of the lock).
  engine::Event<> OnInvolve;
  bool removeOnOpen = true;
  engine::Ref<PickUpComponent> requiredItem;
  std::shared_ptr<const engine::AudioClip> _sound;

 private:
  engine::Routine RemoveLater();
  engine::Routine Drop();
  std::string _animationTrigger = "Destroy";
};

}  // namespace game
