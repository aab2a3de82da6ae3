#pragma once
// What the player chose for the window and the picture, for the window to apply: full screen or
// not, the 3D view's resolution scale (fixed, or none to let it adapt) and the window's size. The
// game sets them from its options; the window reads them every frame and reports changes made by
// its own keys (F11) and by resizing back through the setters.
#include <optional>

namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class DisplaySettings {
 public:
  static bool fullscreen();
  static void SetFullscreen(bool on);
  // 0.5…1.0 of the window on each side; none: the renderer adapts it to hold the frame rate.
  static std::optional<float> renderScale();
  static void SetRenderScale(std::optional<float> scale);
  // The window's size when not full screen (0 × 0 while unknown).
  static WindowSize windowSize();
  static void SetWindowSize(WindowSize size);
  // Grows with every change, so a reader can tell that something changed.
  static unsigned serial();
};

// How the player's devices steer: hold or toggle to sprint, and an inverted vertical look for
// the mouse and the right stick.
class InputPreferences {
 public:
  static bool sprintToggles();
  static void SetSprintToggles(bool toggles);
  static bool invertLook();
  static void SetInvertLook(bool invert);
};

}  // namespace engine
