#pragma once
// Whether the enemy wears one skin, one record file per skin (named by its ItemId).
#include <optional>
#include <string_view>

#include "engine/store/NrbfRecord.h"
#include "game/progress/ItemId.h"

namespace game {

struct ItemInfo {
  static constexpr std::string_view kClassName = "ItemInfo";
  // The enumeration's class, written with the value of `_id`.
  static constexpr std::string_view kItemIdClassName = "ItemId";

  ItemId _id = ItemId::Main;
  bool _isUse = false;

  engine::nrbf::ClassRecord ToRecord() const;
  // Nothing when the record is of another class, lacks a member, or names no known skin.
  static std::optional<ItemInfo> FromRecord(const engine::nrbf::ClassRecord& record);

  bool operator==(const ItemInfo&) const = default;
};

}  // namespace game
