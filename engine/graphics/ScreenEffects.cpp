/*
 * Turns the stored effect fields into clamped strengths, returning the neutral value when the
 * component or the effect is off: 1 for brightness, 0 for grain and eye lids.
 */
#include "engine/graphics/ScreenEffects.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

float ScreenEffects::BrightnessNow() const {
  if (!isActiveAndEnabled() || !overlayEnabled) return 1.0f;
  return Mathf::Clamp(overlayIntensity, 0.1f, 4.0f);
}

float ScreenEffects::GrainNow() const {
  if (!isActiveAndEnabled() || !noiseAndGrainEnabled) return 0.0f;
  // Full swing (6) gives a heavy but still see-through grain.
  return Mathf::Clamp(std::fabs(generalIntensity) / 6.0f, 0.0f, 1.5f);
}

float ScreenEffects::EyeLidNow() const { return isActiveAndEnabled() ? Mathf::Clamp01(eyeLid) : 0.0f; }

}  // namespace engine
