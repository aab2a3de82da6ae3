#pragma once
// One entry of the inventory strip: the item's icon on a button. A whole code note carries a
// badge until it is first opened. Pressing the entry raises OnClick with its item; the strip
// answers by showing the item's description and model.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/world/Item.h"

namespace game {

class InventoryItem : public engine::Component {
 public:
  void Init(ItemPtr item);
  // The same, and a whole code note gets its badge as a child of `parent`.
  void Init(ItemPtr item, engine::Transform& parent);
  void Click();

  const ItemPtr& Item() const { return _item; }
  engine::GameObject* Badge() const { return _notificationSceneObject.get(); }

  engine::Event<const ItemPtr&> OnClick;

  // Scene data: the badge template.
  engine::Ref<engine::GameObject> _notification;

 private:
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Image> _img;
  ItemPtr _item;
  engine::Ref<engine::GameObject> _notificationSceneObject;
};

}  // namespace game
