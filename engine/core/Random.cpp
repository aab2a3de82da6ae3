/*
 * Maps raw 32-bit draws of a seeded generator to bounded integers and reals; the static Random
 * functions forward to the current engine's source.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

int RandomSource::Range(int minInclusive, int maxExclusive) {
  // An empty range consumes no draw, so the sequence stays where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps every value equally likely (no modulo bias) and is stable
  // across standard libraries, unlike std::uniform_int_distribution.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = NextU32();
  } while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float RandomSource::Range(float min, float max) {
  const double unit = static_cast<double>(NextU32()) / 4294967295.0;  // [0, 1] inclusive
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

int Random::Range(int minInclusive, int maxExclusive) {
  return Engine::Current().random().Range(minInclusive, maxExclusive);
}
float Random::Range(float min, float max) { return Engine::Current().random().Range(min, max); }
float Random::value() { return Engine::Current().random().Value(); }
void Random::InitState(std::uint32_t seed) { Engine::Current().random().Seed(seed); }

}  // namespace engine
