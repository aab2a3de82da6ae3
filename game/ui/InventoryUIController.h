#pragma once
// The inventory strip: one slot per carried item, in the order they came; pressing a slot opens
// the item viewer. Without a pointer the items key (I, the pad's LB) opens the newest item, and
// in the viewer left and right turn to the items beside it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Instantiate.h"
#include "game/world/InventoryItem.h"
#include "game/ui/ItemDescriptionUIController.h"

namespace game {

class InventoryUIController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Show();
  void Hide();
  bool IsShown() const;

  void AddToInventory(const ItemPtr& item);
  void DeleteFromInventory(const ItemPtr& item);
  bool HasItemInInventory(const ItemPtr& item) const { return GetInventoryItem(item) != nullptr; }
  // The first slot holding this very item, or any lamp; null when none.
  InventoryItem* GetInventoryItem(const ItemPtr& item) const;
  void ShownItemDescription(const ItemPtr& item);
  void HideItemDescription();

  const std::vector<engine::Ref<InventoryItem>>& Items() const { return _inventoryItems; }

  // Raised after a description was opened (the tutorial listens).
  engine::Event<> OnShownDiscription;

  std::vector<engine::Prefab> _inventoryItemPrefabs;  // one is picked at random per slot
  engine::Ref<engine::GameObject> _inventoryItemsParent;
  engine::Ref<engine::GameObject> _notification;
  engine::Ref<ItemDescriptionUIController> _itemDescriptionUIController;
  engine::Ref<engine::GameObject> _screen;
  // Shown while the strip holds something: which key opens it.
  engine::Ref<engine::GameObject> _keyPrompt;

  // The input axis of the items key.
  static constexpr const char* kItemsAction = "Inventory";

 private:
  void ShowModelPicture(engine::GameObject& slot, const Item& item);
  // The items key presses the newest slot.
  void BindItemsKey();

  std::vector<engine::Ref<InventoryItem>> _inventoryItems;
};

}  // namespace game
