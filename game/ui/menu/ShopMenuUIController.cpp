/*
 * Runs the skin shop: opening and closing it, and keeping each skin's select and used buttons in
 * step with its record. Items do not know one another; each listens to ItemDataController's change
 * event while enabled and takes itself out of use when another id is announced. The menu side only
 * marks the default skin when no record is in use.
 */
#include "game/ui/menu/ShopMenuUIController.h"

#include "engine/platform/Device.h"
#include "game/world/ItemDataController.h"

namespace game {

void ShopItem::Awake() {
  if (auto* b = _selectBtn.get()) b->onClick.Subscribe([this] { Use(); }, this);
  const bool phone = engine::Device::platform() == engine::PlatformKind::Android;
  // Android shows the flat picture and other platforms the 3D figure, never both.
  if (auto* image = _modelImg.get()) image->SetActive(phone);
  if (auto* model = _model.get()) model->SetActive(!phone);
}

void ShopItem::OnDestroy() {
  if (auto* b = _selectBtn.get()) b->onClick.UnsubscribeOwner(this);
}

void ShopItem::OnEnable() {
  ItemDataController::OnChangeUsed().Subscribe([this](ItemId id) { OnChangeUsed(id); }, this);
  // The record goes through ItemDataController before UpdateState reads it to choose the button.
  ItemDataController::UpdateInfoData(_info);
  UpdateState();
}

void ShopItem::OnDisable() { ItemDataController::OnChangeUsed().UnsubscribeOwner(this); }

void ShopItem::UpdateState() {
  // One of the two buttons is active at a time, and the default mark counts as worn.
  const bool used = InUse() || _wornByDefault;
  if (auto* b = _selectBtn.get()) b->gameObject().SetActive(!used);
  if (auto* b = _usedBtn.get()) b->gameObject().SetActive(used);
}

void ShopItem::Use() {
  // From here the record decides; a mark left standing would keep the item looking worn after
  // another is chosen.
  _wornByDefault = false;
  ItemDataController::UseItem(_info);
  if (auto* b = _usedBtn.get()) b->gameObject().SetActive(true);
  if (auto* b = _selectBtn.get()) b->gameObject().SetActive(false);
}

void ShopItem::UnUse() {
  _wornByDefault = false;
  ItemDataController::UnUseItem(_info);
  if (auto* b = _selectBtn.get()) b->gameObject().SetActive(true);
  if (auto* b = _usedBtn.get()) b->gameObject().SetActive(false);
}

void ShopItem::OnChangeUsed(ItemId id) {
  // The item just chosen must skip this, or the announcement of its own choice would take it
  // straight out of use.
  if (_info && _info->_id == id) return;
  UnUse();
}

void ShopMenuUIController::Awake() {
  if (auto* b = _exitButton.get()) b->onClick.Subscribe([this] { Hide(); }, this);
}

void ShopMenuUIController::OnDestroy() {
  if (auto* b = _exitButton.get()) b->onClick.UnsubscribeOwner(this);
}

void ShopMenuUIController::Show() {
  for (auto& cover : _coverWhileShown)
    if (auto* go = cover.get()) go->SetActive(false);
  if (auto* stage = _stage.get()) stage->SetActive(true);
  gameObject().SetActive(true);
  // Comes after the activation, so items enabled along with the shop have had their records
  // updated before InUse is read.
  MarkDefault();
}

void ShopMenuUIController::Hide() {
  gameObject().SetActive(false);
  if (auto* stage = _stage.get()) stage->SetActive(false);
  for (auto& cover : _coverWhileShown)
    if (auto* go = cover.get()) go->SetActive(true);
}

// The Butcher wears the first skin while no record says otherwise: the shop shows it so, without
// storing anything until the player chooses.
void ShopMenuUIController::MarkDefault() {
  bool anyUsed = false;
  for (auto& ref : _items)
    if (ShopItem* item = ref.get()) anyUsed = anyUsed || item->InUse();
  for (std::size_t i = 0; i < _items.size(); ++i)
    if (ShopItem* item = _items[i].get()) {
      // The mark goes by position, so it needs an item at index 0. If item 3 is in use, no item is
      // marked.
      item->_wornByDefault = !anyUsed && i == 0;
      item->UpdateState();
    }
}

}  // namespace game
