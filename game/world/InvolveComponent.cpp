#include "game/world/InvolveComponent.h"

#include "game/core/IdFactory.h"

namespace game {

void InvolveComponent::Init(std::shared_ptr<Item> requiredItem, engine::Component* necessarySpriteAnimation,
                            std::shared_ptr<const engine::Sprite> involveButtonSprite,
                            std::shared_ptr<const LocalizatedAudio> involveAudio) {
  _identificator = IdFactory::RandomString();
  if (requiredItem) {
    _requiredItem = std::move(requiredItem);
    _haveInvolvePermission = false;
  } else {
    _haveInvolvePermission = true;
  }
  if (necessarySpriteAnimation) _necessarySpriteAnimation = engine::Ref<engine::Component>(necessarySpriteAnimation);
  if (involveButtonSprite) _involveButtonSprite = std::move(involveButtonSprite);
  if (involveAudio) _involveAudio = std::move(involveAudio);
}

void InvolveComponent::Involve(bool /*makeNoize*/, Callback /*callback*/) {
  // The base object has no use of its own; every kind of interactable says what using it does.
}

bool InvolveComponent::GetInvolvePermission(const std::shared_ptr<Item>& item) {
  if (!item || item != _requiredItem) return false;
  _haveInvolvePermission = true;
  ResetIcon();
  return true;
}

}  // namespace game
