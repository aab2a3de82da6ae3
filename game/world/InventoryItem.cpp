#include "game/world/InventoryItem.h"

#include "engine/core/Instantiate.h"

namespace game {

void InventoryItem::Init(ItemPtr item) {
  _btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  _img = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  _item = std::move(item);
  if (auto* image = _img.get()) image->sprite = _item ? _item->Icon() : nullptr;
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
