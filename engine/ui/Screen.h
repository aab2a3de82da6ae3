#pragma once
// The window's drawable size and the world-to-screen projection, as the UI sees them. The window
// sets both; the headless build keeps a 1920×1080 screen and no projection, so every world point
// answers "not visible".
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  // Answers the screen point (pixels, origin bottom-left, y up) of a world point, or nothing when
  // the point cannot be seen (behind the camera, or no camera).
  using WorldToScreenFunction = std::function<std::optional<Vector2>(const Vector3& world)>;

  static int width();
  static int height();
  static Vector2 size();
  // Sizes below one pixel are raised to one.
  static void SetSize(int width, int height);

  static void SetWorldToScreen(WorldToScreenFunction projection);
  static std::optional<Vector2> WorldToScreenPoint(const Vector3& world);
};

}  // namespace engine
