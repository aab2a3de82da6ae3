#pragma once
// The enemy skins offered in the shop. The names are the skin records' file names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

enum class ItemId : std::int32_t {
  Main = 0,
  EvilClown = 1,
  JackOLantern = 2,
  PlagueDoctor = 3,
  EvilSanta = 4,
  Krampus = 5,
  Scrooge = 6,
};

// "Main", "EvilClown", …; empty for a value outside the enumeration.
std::string_view ItemIdName(ItemId id);
// The value of a stored 32-bit number, when it names a skin.
std::optional<ItemId> ItemIdFromValue(std::int32_t value);

}  // namespace game
