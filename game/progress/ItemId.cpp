/*
 * Looks up skin names and range-checks stored numbers: only values from Main through Scrooge
 * become an ItemId.
 */
#include "game/progress/ItemId.h"

namespace game {

std::string_view ItemIdName(ItemId id) { return NameOf(id); }

std::optional<ItemId> ItemIdFromValue(std::int32_t value) {
  if (value < static_cast<std::int32_t>(ItemId::Main) || value > static_cast<std::int32_t>(ItemId::Scrooge))
    return std::nullopt;
  return static_cast<ItemId>(value);
}

}  // namespace game
