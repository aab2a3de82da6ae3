/*
 * Saves and reloads item records through StorageSystem, keyed by ItemIdName, next to a list of
 * shared in-memory records. A flag change reaches the shared object first, then its file, then,
 * for UseItem alone, the event's listeners.
 */
#include "game/world/ItemDataController.h"

#include <algorithm>
#include <cstdint>

#include "game/core/EngineGeneration.h"
#include "game/progress/StorageSystem.h"

namespace game {

// The list and the listeners are dropped at the first access after the engine generation changes,
// so both start empty in the new run.
ItemDataController::Data& ItemDataController::State() {
  static Data data;
  static std::uint64_t generation = 0;
  if (CurrentEngineGeneration() != generation) {
    generation = CurrentEngineGeneration();
    data._infos.clear();
    data.OnChangeUsed.Clear();
  }
  return data;
}

std::optional<ItemInfo> ItemDataController::GetItemInfo(ItemId id) {
  auto* storage = StorageSystem::Instance();
  if (!storage) return std::nullopt;
  return storage->GetFromFile<ItemInfo>(ItemIdName(id));
}

void ItemDataController::Store(const ItemInfo& info) {
  if (auto* storage = StorageSystem::Instance()) storage->SaveToFile(ItemIdName(info._id), info);
}

void ItemDataController::UpdateInfoData(const InfoPtr& info) {
  if (!info) return;
  auto& infos = State()._infos;
  if (std::find(infos.begin(), infos.end(), info) == infos.end()) infos.push_back(info);
  // A record not yet stored leaves the flag as the caller set it.
  if (auto stored = GetItemInfo(info->_id)) info->_isUse = stored->_isUse;
}

void ItemDataController::UseItem(const InfoPtr& info) {
  if (!info) return;
  info->_isUse = true;
  Store(*info);
  // Raised after the write, so a listener that reads the records finds the new flag.
  State().OnChangeUsed.Invoke(info->_id);
}

void ItemDataController::UnUseItem(const InfoPtr& info) {
  if (!info) return;
  info->_isUse = false;
  Store(*info);
}

void ItemDataController::Reset(const InfoPtr& info) { UnUseItem(info); }

}  // namespace game
