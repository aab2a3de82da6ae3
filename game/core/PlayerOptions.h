#pragma once
// The options of our own beyond the original's, kept in the stored settings: sprint by holding or
// toggling, inverted look, field of view, head-bob, full screen, the 3D view's resolution scale
// and the window's size. Setting one stores it and hands it to the engine at once; Apply hands
// every stored choice over (at start).
#include <optional>

#include "engine/platform/InputBindings.h"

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

  // The player's keys and pad buttons: bound at once and stored (an action that lost its key to
  // this one is stored with the key it got in exchange).
  static void Bind(engine::BindableAction action, engine::BindingDevice device, int code);
  static void ResetBindings();

  static void Apply();
};

}  // namespace game
