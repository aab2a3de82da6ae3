#include "engine/graphics/Light.h"

#include <cstdint>

#include "engine/graphics/GraphicsWorld.h"

namespace engine {

namespace {

float Hash(std::uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xffffffu) / static_cast<float>(0xffffff);
}

// Smooth noise in 0..1 along the time axis, one random value per whole step.
float ValueNoise(float t, std::uint32_t seed) {
  const float cell = std::floor(t);
  const float f = t - cell;
  const auto i = static_cast<std::uint32_t>(static_cast<std::int64_t>(cell));
  const float s = f * f * (3.0f - 2.0f * f);
  return Hash(i * 747796405u + seed) * (1.0f - s) + Hash((i + 1u) * 747796405u + seed) * s;
}

}  // namespace

float Light::IntensityAt(float timeSeconds) const {
  const float amount = Mathf::Clamp01(flicker);
  if (amount <= 0.0f || intensity <= 0.0f) return std::max(intensity, 0.0f);
  const auto seed = static_cast<std::uint32_t>(GetInstanceID() * 2654435761u);
  const float speed = std::max(flickerSpeed, 0.01f);
  // A slow mood decides when the bulb falters; while it does, fast noise pulls it down.
  const float mood = ValueNoise(timeSeconds * speed * 0.15f, seed);
  const float faltering = std::clamp((mood - 0.45f) / 0.35f, 0.0f, 1.0f);
  const float dips = ValueNoise(timeSeconds * speed, seed ^ 0x9e3779b9u);
  const float buzz = ValueNoise(timeSeconds * speed * 3.1f, seed ^ 0x85ebca6bu);
  const float loss = faltering * (0.25f + 0.75f * dips * dips) + 0.08f * buzz;
  return intensity * std::clamp(1.0f - amount * loss, 0.0f, 1.0f);
}

void Light::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().lights_, this); }
void Light::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().lights_, this); }

}  // namespace engine
