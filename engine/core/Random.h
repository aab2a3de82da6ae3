#pragma once
// Uniform random numbers. One seed fixes the whole sequence of a run.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 1) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Real in [min, max], both ends possible.
  float Range(float min, float max);
  // Real in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }

 private:
  std::mt19937 gen_;
};

// The current engine's random source.
class Random {
 public:
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float min, float max);
  static float value();
  static void InitState(std::uint32_t seed);
};

}  // namespace engine
