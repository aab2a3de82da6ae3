#include "game/progress/ItemId.h"

#include <array>

namespace game {

namespace {
constexpr std::array<std::string_view, 7> kNames = {"Main",         "EvilClown", "JackOLantern", "PlagueDoctor",
                                                     "EvilSanta",    "Krampus",   "Scrooge"};
}

std::string_view ItemIdName(ItemId id) {
  const auto i = static_cast<std::size_t>(id);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::optional<ItemId> ItemIdFromValue(std::int32_t value) {
  if (value < 0 || static_cast<std::size_t>(value) >= kNames.size()) return std::nullopt;
  return static_cast<ItemId>(value);
}

}  // namespace game
