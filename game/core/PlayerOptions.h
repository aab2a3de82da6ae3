#pragma once
// The options of our own beyond the original's, kept in the stored settings: sprint by holding or
// toggling, inverted look, field of view, head-bob, full screen, the 3D view's resolution scale
// and the window's size. Setting one stores it and hands it to the engine at once; Apply hands
// every stored choice over (at start).
#include <optional>

namespace game {

class PlayerOptions {
 public:
  static constexpr float kMinFieldOfView = 60.0f;
  static constexpr float kMaxFieldOfView = 100.0f;
  static constexpr float kDefaultFieldOfView = 60.0f;

  static bool SprintToggle();
  static void SetSprintToggle(bool toggle);
  static bool InvertLook();
  static void SetInvertLook(bool invert);
  // Degrees of the vertical view, 60…100.
  static float FieldOfView();
  static void SetFieldOfView(float degrees);
  static bool HeadBob();
  static void SetHeadBob(bool on);
  static bool FullScreen();
  static void SetFullScreen(bool on);
  // None: the scale adapts.
  static std::optional<float> RenderScale();
  static void SetRenderScale(std::optional<float> scale);

  static void Apply();
};

}  // namespace game
