/*
 * Builds a string of random digits and hands out pieces of it, reporting a piece that does not fit
 * but still returning what there is.
 */
#include "game/world/NumbericCodeGenerator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void NumbericCodeGenerator::Generate() {
  generatedCode.clear();
  for (int i = 0; i < numbersCount; ++i) generatedCode += static_cast<char>('0' + engine::Random::Range(0, 9));
}

std::string NumbericCodeGenerator::Slice(int start, int length, const std::string& user) const {
  const int size = static_cast<int>(generatedCode.size());
  if (start < 0 || length < 0 || start + length > size) {
    engine::Log::Error(user + ": its code slice (from " + std::to_string(start) + ", " + std::to_string(length) +
                       " digits) reaches past the " + std::to_string(size) + "-digit code of " + gameObject().name());
  }
  // With 6 digits, start 4 and length 3 give from 4 and count 2; start 8 gives from 6 and count 0,
  // an empty string.
  const int from = std::clamp(start, 0, size);
  const int count = std::clamp(length, 0, size - from);
  return generatedCode.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

}  // namespace game
