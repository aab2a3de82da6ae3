/*
 * Converts one skin's worn state to a class record and back.
 */
#include "game/progress/ItemInfo.h"

namespace game {

engine::nrbf::ClassRecord ItemInfo::ToRecord() const {
  return {std::string(kClassName),
          {{"_id", engine::nrbf::EnumValue{std::string(kItemIdClassName), static_cast<std::int32_t>(_id)}},
           {"_isUse", _isUse}}};
}

std::optional<ItemInfo> ItemInfo::FromRecord(const engine::nrbf::ClassRecord& record) {
  if (record.className != kClassName || record.members.size() != 2) return std::nullopt;
  const auto* id = record.Get<engine::nrbf::EnumValue>("_id");
  const auto* isUse = record.Get<bool>("_isUse");
  // The enumeration's type name must match too, since the same number could belong to another
  // enumeration.
  if (!id || !isUse || id->typeName != kItemIdClassName) return std::nullopt;
  // A number outside the known skins refuses the whole record.
  const auto skin = ItemIdFromValue(id->value);
  if (!skin) return std::nullopt;
  return ItemInfo{*skin, *isUse};
}

}  // namespace game
