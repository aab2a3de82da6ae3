#pragma once
// Identifiers for interactable objects and the items of pick-ups: 8 characters drawn from
// A–Z and 0–9 with the engine's random source. Only consecutive identifiers are guaranteed to
// differ; nothing checks for older duplicates.
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class IdFactory {
 public:
  static std::string RandomString();

  static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static constexpr std::size_t Length = 8;
};

}  // namespace game
