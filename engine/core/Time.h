#pragma once
// Frame time. Game time is real time times the time scale; a time scale of 0 stops game time
// (and every wait counted in it) while real time goes on.
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0.0;          // game seconds since start
  double unscaledTime = 0.0;  // real seconds since start (fixed steps when headless)
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never turns into one huge step
  std::uint64_t frameCount = 0;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float timeScale();
  // Negative scales are clamped to 0.
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace engine
