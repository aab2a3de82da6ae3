#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderScale::Set(std::optional<float> fixed) {
  fixed_ = fixed ? std::optional<float>(std::clamp(*fixed, kMin, kMax)) : std::nullopt;
  value_ = fixed_ ? *fixed_ : kMax;
  sum_ = 0.0f;
  count_ = 0;
}

void RenderScale::Report(float seconds, float drawnAt) {
  // Stale (drawn at another scale) or meaningless: a negative time, or one no frame takes (some
  // drivers answer their first timer query with garbage).
  if (fixed_ || !(seconds >= 0.0f) || seconds > kImplausibleSeconds || std::fabs(drawnAt - value_) > 1.0e-4f) return;
  sum_ += seconds;
  if (++count_ < kWindow) return;
  const float mean = sum_ / static_cast<float>(count_);
  sum_ = 0.0f;
  count_ = 0;
  // The cost follows the number of pixels, the square of the scale. Down at once by what the
  // overrun says; up in small steps only with clear room, so the scale does not swing.
  if (mean > kBudgetSeconds) {
    value_ *= std::clamp(std::sqrt(kBudgetSeconds / mean), 0.75f, 0.97f);
  } else if (mean < 0.75f * kBudgetSeconds) {
    value_ *= std::clamp(std::sqrt(0.85f * kBudgetSeconds / std::max(mean, 1.0e-5f)), 1.0f, 1.05f);
  }
  value_ = std::clamp(value_, kAdaptiveMin, kMax);
}

}  // namespace engine
