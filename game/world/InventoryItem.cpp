#include "game/world/InventoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InventoryItem::Init(ItemPtr item) {
  _btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  // A round slot shows the icon on its "Icon" child and keeps its own face.
  engine::Image* picture = GetComponent<engine::Image>();
  for (engine::Transform* child : transform().children())
    if (child->gameObject().name() == "Icon")
      if (auto* icon = child->gameObject().GetComponent<engine::Image>()) picture = icon;
  _img = engine::Ref<engine::Image>(picture);
  _item = std::move(item);
  // An item without an icon of its own keeps the slot's picture.
  if (auto* image = _img.get(); image && _item && _item->Icon()) image->sprite = _item->Icon();
  if (auto* button = _btn.get()) {
    button->onClick.UnsubscribeOwner(this);
    button->onClick.Subscribe([this] { Click(); }, this);
  }
}

void InventoryItem::Init(ItemPtr item, engine::Transform& parent) {
  if (item && item->GetItemType() == ItemType::FullKeyNote && _notification) {
    engine::GameObject* badge = engine::Instantiate(*_notification, &parent);
    badge->transform().SetLocalScale(engine::Vector3(1.0f));
    badge->transform().SetLocalPosition(engine::Vector3(40.0f, 40.0f, 0.0f));
    badge->transform().SetLocalRotation(engine::Quat::identity);
    // On the canvas a position is the rectangle's.
    if (auto* rect = badge->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {40.0f, 40.0f};
    badge->SetActive(true);
    _notificationSceneObject = engine::Ref<engine::GameObject>(badge);
  }
  Init(std::move(item));
}

void InventoryItem::Click() {
  if (auto* badge = _notificationSceneObject.get()) badge->SetActive(false);
  OnClick.Invoke(_item);
}

}  // namespace game
