/*
 * Widens the camera's vertical field of view on narrow windows, recomputed on each update so that
 * resizing is followed.
 */
#include "game/ui/menu/StageFraming.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Camera.h"

namespace game {

float StageFraming::FieldOfViewFor(float halfWidth, float distance, float aspect, float fieldOfView) {
  // Written as negated tests so that NaN is refused too.
  if (!(halfWidth > 0.0f) || !(distance > 0.0f) || !(aspect > 0.0f)) return fieldOfView;
  constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
  // With 4.5, 7.4 and 40, a square window needs about 62.6 degrees; at 16:9 about 37.8 would do,
  // so 40 stays.
  const float needed = 2.0f * std::atan(halfWidth / (distance * aspect)) * kDegrees;
  return std::max(fieldOfView, needed);
}

void StageFraming::Frame() {
  if (auto* camera = GetComponent<engine::Camera>())
    camera->fieldOfView = FieldOfViewFor(halfWidth, distance, camera->aspect(), fieldOfView);
}

}  // namespace game
