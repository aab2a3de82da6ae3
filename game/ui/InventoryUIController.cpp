/*
 * Keeps the strip's slots in a vector ordered by arrival and links them to the item viewer.
 * AddToInventory builds a slot and subscribes to its click, which leads to ShownItemDescription;
 * Update turns to a neighbouring slot's item while the viewer is open. Whatever changes the vector
 * or the strip's visibility must call BindItemsKey afterwards, because the items key and its
 * prompt depend on both.
 */
#include "game/ui/InventoryUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "game/achievements/AchievementsSystem.h"

namespace game {

void InventoryUIController::Awake() {
  if (auto* view = _itemDescriptionUIController.get())
    view->OnCancelBtnClick.Subscribe([this] { HideItemDescription(); }, this);
}

void InventoryUIController::Update() {
  auto* view = _itemDescriptionUIController.get();
  if (!view || !view->IsShown()) return;
  // Right gives 1, left gives -1, and both together cancel to 0, which leaves the view as it is.
  const int step = (engine::InputAxes::Get("UiRight") != 0.0f ? 1 : 0) - (engine::InputAxes::Get("UiLeft") != 0.0f ? 1 : 0);
  if (step == 0 || _inventoryItems.empty()) return;
  const auto shown = std::find_if(_inventoryItems.begin(), _inventoryItems.end(), [view](const engine::Ref<InventoryItem>& slot) {
    return slot && slot->Item() == view->ShownItem();
  });
  const auto count = static_cast<std::ptrdiff_t>(_inventoryItems.size());
  // When no slot holds the shown item, counting starts from index 0.
  const std::ptrdiff_t at = shown == _inventoryItems.end() ? 0 : shown - _inventoryItems.begin();
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With 3 slots, left from index 0 gives -1, then 2, the last slot; right from index 2
  // gives 3, then 0.
  if (InventoryItem* next = _inventoryItems[static_cast<std::size_t>(((at + step) % count + count) % count)].get())
    ShownItemDescription(next->Item());
}

void InventoryUIController::BindItemsKey() {
  // Every live slot is rewritten, not just the last, so the slot that was newest before gives up
  // the key. With 3 slots, index 2 gets "Inventory" and indices 0 and 1 get an empty axis.
  for (std::size_t i = 0; i < _inventoryItems.size(); ++i)
    if (InventoryItem* slot = _inventoryItems[i].get())
      if (auto* button = slot->GetComponent<engine::Button>()) button->actionAxis = i + 1 == _inventoryItems.size() ? kItemsAction : "";
  // IsShown reads the screen's current state, which is why Show and Hide switch the screen before
  // they call this method.
  if (auto* prompt = _keyPrompt.get()) prompt->SetActive(!_inventoryItems.empty() && IsShown());
}

void InventoryUIController::OnDestroy() {
  if (auto* view = _itemDescriptionUIController.get()) view->OnCancelBtnClick.UnsubscribeOwner(this);
}

void InventoryUIController::Show() {
  if (auto* s = _screen.get()) s->SetActive(true);
  BindItemsKey();
}

void InventoryUIController::Hide() {
  if (auto* s = _screen.get()) s->SetActive(false);
  BindItemsKey();
}

bool InventoryUIController::IsShown() const {
  auto* s = _screen.get();
  return s && s->activeInHierarchy();
}

InventoryItem* InventoryUIController::GetInventoryItem(const ItemPtr& item) const {
  for (const auto& ref : _inventoryItems) {
    auto* slot = ref.get();
    if (!slot) continue;
    const ItemPtr& held = slot->Item();
    if (held == item || (held && held->GetItemType() == ItemType::Lamp)) return slot;
  }
  return nullptr;
}

void InventoryUIController::AddToInventory(const ItemPtr& item) {
  if (!item) {
    engine::Log::Error("adding empty item");
    return;
  }
  engine::Log::Warning("FROM UI CONTROLLER, ADDING ITEM: ITEMS IS " + item->Description());
  if (!item->GO()) {
    engine::Log::Info("Null game object prefab for add to inventory!");
    return;
  }
  if (GetInventoryItem(item)) {
    engine::Log::Info("Contains inventory item!");
    return;
  }
  auto* parent = _inventoryItemsParent.get();
  if (_inventoryItemPrefabs.empty() || !parent) return;
  // The result indexes the vector directly, so this relies on Range leaving out its upper bound.
  const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_inventoryItemPrefabs.size())));
  engine::GameObject* copy = engine::Instantiate(_inventoryItemPrefabs[pick], &parent->transform());
  if (!copy) return;
  copy->transform().SetLocalScale(engine::Vec3::one);
  copy->transform().SetLocalPosition(engine::Vec3::zero);
  copy->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  copy->SetActive(true);
  auto* slot = copy->GetComponent<InventoryItem>();
  if (!slot) slot = copy->AddComponent<InventoryItem>();
  // The slot's own transform is passed as the badge's parent, so a badge sits inside the slot and
  // goes with it.
  slot->Init(item, copy->transform());
  ShowModelPicture(*copy, *item);
  slot->OnClick.Subscribe([this](const ItemPtr& clicked) { ShownItemDescription(clicked); }, this);
  // Appending keeps the newest slot last, which is the one BindItemsKey looks for, so the binding
  // has to come after this line.
  _inventoryItems.emplace_back(slot);
  BindItemsKey();
  auto* achievements = AchievementsSystem::Instance();
  // The value passed is the strip's present size, not a running total: after five additions and
  // two removals, the next addition passes 4.
  if (achievements && !achievements->GetAchiementCompletness(Achievements::AchievementID::Collector))
    achievements->ChangeCompletness(Achievements::AchievementID::Collector, static_cast<double>(_inventoryItems.size()));
}

// A slot whose item has no icon of its own shows the item's model, turned a little, instead.
void InventoryUIController::ShowModelPicture(engine::GameObject& slot, const Item& item) {
  engine::ModelView* view = slot.GetComponentInChildren<engine::ModelView>(true);
  // The slot keeps its ordinary picture if it has no model view, if the item has an icon, or if
  // there is no object to copy.
  if (!view || item.Icon() || !item.GO()) return;
  engine::GameObject* copy = CopyVisuals(*item.GO(), &view->transform());
  // CopyVisuals carries over the original's local position and rotation, so both are reset to
  // centre the model in the view. The scale is kept.
  copy->transform().SetLocalPosition(engine::Vec3::zero);
  copy->transform().SetLocalRotation(engine::Quat::identity);
  view->model = engine::Ref<engine::GameObject>(copy);
  view->yawDegrees = 35.0f;
  view->gameObject().SetActive(true);
  for (engine::Transform* child : slot.transform().children())
    if (child->gameObject().name() == "Icon") child->gameObject().SetActive(false);
}

void InventoryUIController::DeleteFromInventory(const ItemPtr& item) {
  if (!item) return;
  InventoryItem* slot = GetInventoryItem(item);
  if (!slot) {
    engine::Log::Info("Not found inventory item to delete!");
    return;
  }
  // The slot leaves the vector before BindItemsKey runs, so the key passes to the new last slot.
  // Its object is destroyed last because the pointer is still used until then.
  std::erase_if(_inventoryItems, [slot](const engine::Ref<InventoryItem>& r) { return r.get() == slot; });
  slot->OnClick.UnsubscribeOwner(this);
  BindItemsKey();
  engine::Destroy(&slot->gameObject());
}

void InventoryUIController::ShownItemDescription(const ItemPtr& item) {
  if (auto* view = _itemDescriptionUIController.get()) view->Shown(item);
  // Raised even when there is no viewer, and also each time Update turns to another item.
  OnShownDiscription.Invoke();
}

void InventoryUIController::HideItemDescription() {
  // Only the panel is switched off here. Restoring the time scale and destroying the copied model
  // belong to the viewer's Cancel, which raises the event that leads to this method.
  if (auto* view = _itemDescriptionUIController.get())
    if (auto* screen = view->_screen.get()) screen->SetActive(false);
}

}  // namespace game
