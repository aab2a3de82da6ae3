#pragma once
// The enemy skins as the skin records store them. The enumeration itself is shared vocabulary
// (game/core/Enums.h).
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

// "Main", "EvilClown", …; empty for a value outside the enumeration.
std::string_view ItemIdName(ItemId id);
// The value of a stored 32-bit number, when it names a skin.
std::optional<ItemId> ItemIdFromValue(std::int32_t value);

}  // namespace game
