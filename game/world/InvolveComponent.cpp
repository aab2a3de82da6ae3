/*
 * Holds the state that usable objects share: the item that unlocks them, the permission flag, and
 * the icon, animation and audio that go with them. Init fills it, GetInvolvePermission turns the
 * flag on when the required item is offered, and a derived Involve can read it.
 */
#include "game/world/InvolveComponent.h"

#include "game/core/IdFactory.h"
#include "game/ui/SpriteAnimationController.h"

namespace game {

void InvolveComponent::Awake() { Init(); }

void InvolveComponent::Init(ItemPtr requiredItem, SpriteAnimationController* necessarySpriteAnimation,
                            std::shared_ptr<const engine::Sprite> involveButtonSprite, LocalizatedAudio involveAudio) {
  _monoHelper.Init(gameObject());
  _identificator = IdFactory::RandomString();
  if (requiredItem) {
    _requiredItem = std::move(requiredItem);
    _haveInvolvePermission = false;
  } else {
    _haveInvolvePermission = true;
  }
  if (necessarySpriteAnimation) _necessarySpriteAnimation = engine::Ref<SpriteAnimationController>(necessarySpriteAnimation);
  if (involveButtonSprite) _involveButtonSprite = std::move(involveButtonSprite);
  if (involveAudio._en || involveAudio._ru) _involveAudio = std::move(involveAudio);
}

void InvolveComponent::CopyRequirement(const InvolveComponent& from) {
  _necessarySpriteAnimation = from._necessarySpriteAnimation;
  _involveButtonSprite = from._involveButtonSprite;
  _involveAudio = from._involveAudio;
  _requiredItem = from._requiredItem;
  _haveInvolvePermission = from._haveInvolvePermission;
}

void InvolveComponent::Involve(bool /*makeNoize*/, Callback /*callback*/) {}

bool InvolveComponent::GetInvolvePermission(const ItemPtr& item) {
  // The null test matters: an object without a required item holds null, so a null offer would
  // otherwise match it and be accepted.
  if (!item || item != _requiredItem) return false;
  _haveInvolvePermission = true;
  ResetIcon();
  return true;
}

}  // namespace game
