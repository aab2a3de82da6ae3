#pragma once
// Base of everything in the house the player uses rather than picks up (doors, locks, traps...).
// The player's probe finds it on what the player looks at (or a parent), offers it the items the
// player has found, and uses it once it has permission. Quest steps recognise it by identity and
// by its identifier, which changes at every Init.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace game {

class Item;
class LocalizatedAudio;

class InvolveComponent : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Gives the object a new identifier. With an item, the object waits for that very item
  // (permission cleared); without one it is usable at once, and an earlier required item no
  // longer matters. The other values replace the stored ones only when given.
  virtual void Init(std::shared_ptr<Item> requiredItem = nullptr,
                    engine::Component* necessarySpriteAnimation = nullptr,
                    std::shared_ptr<const engine::Sprite> involveButtonSprite = nullptr,
                    std::shared_ptr<const LocalizatedAudio> involveAudio = nullptr);
  // Uses the object. `makeNoize`: the use is loud enough for the enemy to hear. `callback`, when
  // given, is called as each kind of object says.
  virtual void Involve(bool makeNoize, Callback callback);
  // Accepts `item` only if it is the very item this object waits for: grants permission and
  // clears the button icon.
  virtual bool GetInvolvePermission(const std::shared_ptr<Item>& item);

  bool HaveInvolvePermission() const { return _haveInvolvePermission; }
  const std::string& Identificator() const { return _identificator; }
  const std::shared_ptr<Item>& RequiredItem() const { return _requiredItem; }
  // The animated needed-item picture (a sprite animation component of the scene), or null.
  engine::Component* NecessarySpriteAnimation() const { return _necessarySpriteAnimation.get(); }
  const std::shared_ptr<const engine::Sprite>& InvolveButtonSprite() const { return _involveButtonSprite; }
  const std::shared_ptr<const LocalizatedAudio>& InvolveAudio() const { return _involveAudio; }

  engine::Event<> OnInvolved;

 protected:
  void OnInvoledEvent() { OnInvolved.Invoke(); }
  void ResetIcon() { _involveButtonSprite.reset(); }
  void GrantPermission() { _haveInvolvePermission = true; }

 private:
  std::shared_ptr<const LocalizatedAudio> _involveAudio;
  engine::Ref<engine::Component> _necessarySpriteAnimation;
  std::shared_ptr<const engine::Sprite> _involveButtonSprite;
  std::string _identificator;
  bool _haveInvolvePermission = false;
  std::shared_ptr<Item> _requiredItem;
};

}  // namespace game
