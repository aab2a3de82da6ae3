#pragma once
// One slot of the inventory strip: the item's icon on a button. A whole code note also carries a
// badge until the slot is first pressed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/world/Item.h"

namespace game {

class InventoryItem : public engine::Component {
 public:
  void OnDestroy() override;

  // Fetches the button and the image (the image may sit on a child named "Icon"), shows the
  // item's icon and makes a press call Click.
  void Init(const ItemPtr& item);
  // The same; a whole code note first gets its badge under `parent` at (40, 40).
  void Init(const ItemPtr& item, engine::Transform* parent);
  void Click();

  const ItemPtr& GetItem() const { return _item; }
  engine::GameObject* Badge() const { return _notificationSceneObject.get(); }

  engine::Event<const ItemPtr&> OnClick;
  engine::Prefab _notification;  // the badge; none when empty

 private:
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Image> _img;
  ItemPtr _item;
  engine::Ref<engine::GameObject> _notificationSceneObject;
};

}  // namespace game
