#pragma once
// Scene-wide lighting and fog. Colours are linear RGB; distances in metres.
#include "engine/core/Math.h"

namespace engine {

enum class FogMode {
  Linear,              // none before fogStart, full at fogEnd
  Exponential,         // 1 - exp(-density × distance)
  ExponentialSquared,  // 1 - exp(-(density × distance)²)
};

struct RenderSettings {
  // Light that reaches everything: the house is dark, so keep it low.
  Vector3 ambientColor{0.015f, 0.015f, 0.02f};
  bool fog = true;
  FogMode fogMode = FogMode::ExponentialSquared;
  Vector3 fogColor{0.004f, 0.004f, 0.006f};
  float fogDensity = 0.09f;
  float fogStart = 2.0f;
  float fogEnd = 25.0f;

  // The current engine's settings.
  static RenderSettings& Current();
};

}  // namespace engine
