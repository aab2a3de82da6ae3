#pragma once
// Base of everything in the house that the player uses rather than takes (doors, locks,
// obstacles, books...). The player's probe offers it the items the player has found; once it has
// permission, Involve uses it. Members define Involve; the base grants permission for its
// required item only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/MonoHelper.h"
#include "game/localization/LocalizatedAudio.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/world/Item.h"

namespace engine {
class AudioClip;
struct Sprite;
}  // namespace engine

namespace game {


class InvolveComponent : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Every member starts usable: Init without an item.
  void Awake() override;

  // With an item: locked until that very item is offered. Each of the other values replaces the
  // stored one only when given.
  virtual void Init(ItemPtr requiredItem = nullptr, SpriteAnimationController* necessarySpriteAnimation = nullptr,
                    std::shared_ptr<const engine::Sprite> involveButtonSprite = nullptr, LocalizatedAudio involveAudio = {});
  virtual void Involve(bool makeNoize, Callback callback);
  virtual bool GetInvolvePermission(const ItemPtr& item);
  // A door the player has jammed shut: the player's use of it raises no event (doors override).
  virtual bool IsJammed() const { return false; }

  bool HaveInvolvePermission() const { return _haveInvolvePermission; }
  const ItemPtr& RequiredItem() const { return _requiredItem; }
  const std::string& Identificator() const { return _identificator; }
  SpriteAnimationController* NecessarySpriteAnimation() const { return _necessarySpriteAnimation.get(); }
  const std::shared_ptr<const engine::Sprite>& InvolveButtonSprite() const { return _involveButtonSprite; }
  const LocalizatedAudio& InvolveAudio() const { return _involveAudio; }

  engine::Event<> OnInvolved;

 protected:
  void OnInvoledEvent() { OnInvolved.Invoke(); }
  void ResetIcon() { _involveButtonSprite.reset(); }

  // Presents another interactable's requirement as this one's (a main door showing its lock's).
  void CopyRequirement(const InvolveComponent& from);
  void SetPermission(bool permission) { _haveInvolvePermission = permission; }

  // The object's collider, animator and sound, bound by every Init.
  MonoHelper _monoHelper;

 private:
  LocalizatedAudio _involveAudio;
  engine::Ref<SpriteAnimationController> _necessarySpriteAnimation;
  std::shared_ptr<const engine::Sprite> _involveButtonSprite;
  std::string _identificator;
  bool _haveInvolvePermission = true;
  ItemPtr _requiredItem;
};

}  // namespace game
