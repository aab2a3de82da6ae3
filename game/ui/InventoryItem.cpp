/*
 * Wires one inventory slot: Init finds the button and image, stores the item and subscribes Click,
 * which passes the item on through OnClick. The two-argument Init may add a badge first and then
 * runs the plain one. OnDestroy drops the button subscription, whose lambda holds a raw this.
 */
#include "game/ui/InventoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InventoryItem::Init(const ItemPtr& item) {
  _btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
  engine::Image* image = nullptr;
  // The loop does not stop at a match, so the last image named "Icon" wins.
  for (auto* child : gameObject().GetComponentsInChildren<engine::Image>(true))
    if (child->gameObject().name() == "Icon") image = child;
  if (!image) image = GetComponent<engine::Image>();
  _img = engine::Ref<engine::Image>(image);
  _item = item;
  if (image && item && item->Icon()) image->sprite = item->Icon();
  if (auto* button = _btn.get()) {
    // Dropping the old subscription first keeps one press at one Click when Init runs again.
    button->onClick.UnsubscribeOwner(this);
    button->onClick.Subscribe([this] { Click(); }, this);
  }
}

void InventoryItem::Init(const ItemPtr& item, engine::Transform* parent) {
  if (item && item->GetItemType() == ItemType::FullKeyNote && _notification) {
    if (auto* badge = engine::Instantiate(_notification, parent)) {
      badge->transform().SetLocalScale(engine::Vec3::one);
      badge->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
      if (auto* rect = badge->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {40.0f, 40.0f};
      badge->transform().SetLocalPosition({40.0f, 40.0f, 0.0f});
      badge->SetActive(true);
      _notificationSceneObject = engine::Ref<engine::GameObject>(badge);
    }
  }
  Init(item);
}

void InventoryItem::Click() {
  // The badge is hidden before listeners run, and it is not destroyed, so Badge() can still return
  // it.
  if (auto* badge = _notificationSceneObject.get()) badge->SetActive(false);
  OnClick.Invoke(_item);
}

void InventoryItem::OnDestroy() {
  if (auto* button = _btn.get()) button->onClick.UnsubscribeOwner(this);
}

}  // namespace game
