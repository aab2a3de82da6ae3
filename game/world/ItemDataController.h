#pragma once
// The enemy skins' records: which skin is in use, one record file per skin named after it. The
// shop answers OnChangeUsed so that only the skin just chosen stays in use; the enemy's model
// reads the records when the level starts.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/progress/ItemId.h"
#include "game/progress/ItemInfo.h"

namespace game {

class ItemDataController {
 public:
  using InfoPtr = std::shared_ptr<ItemInfo>;

  // The stored record of that skin; nothing for a skin never stored.
  static std::optional<ItemInfo> GetItemInfo(ItemId id);
  // Keeps `info` (once) and copies its stored in-use flag into it.
  static void UpdateInfoData(const InfoPtr& info);
  static void UseItem(const InfoPtr& info);
  static void UnUseItem(const InfoPtr& info);
  static void Reset(const InfoPtr& info);

  static const std::vector<InfoPtr>& Infos() { return State()._infos; }
  // The skin just put into use.
  static engine::Event<ItemId>& OnChangeUsed() { return State().OnChangeUsed; }

 private:
  struct Data {
    std::vector<InfoPtr> _infos;
    engine::Event<ItemId> OnChangeUsed;
  };
  // The list and the event belong to one engine run.
  static Data& State();
  static void Store(const ItemInfo& info);
};

}  // namespace game
