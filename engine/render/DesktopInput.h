#pragma once
// Turns SDL's events into what the game reads: a movement stick, look-pad axes, action presses and
// pointer (mouse and touch) presses, moves and releases for the UI. Fed every event of a frame,
// read once per frame, then BeginFrame() for the next.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InputMap.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  // The mouse is pointer -1; each finger has its own id from 0.
  std::int64_t id = -1;
  Vector2 position{0.0f};  // window pixels, origin at the bottom left, y up
};

class DesktopInput {
 public:
  static constexpr std::int64_t kMousePointer = -1;

  DesktopInput() = default;
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // Window size in pixels, to turn touch positions (0..1) and mouse rows into pointer positions.
  void SetWindowSize(int width, int height);
  // Drawable pixels per window unit, for mouse positions on high-density screens.
  void SetPixelRatio(float ratio) { pixelRatio_ = ratio > 0.0f ? ratio : 1.0f; }
  void Handle(const SDL_Event& event);
  // Forgets this frame's presses, pointer events and mouse motion (held keys stay held).
  void BeginFrame();

  // The movement stick from keys or the controller's left stick, whichever is pushed further;
  // sprint held or toggled as InputPreferences say.
  Vector2 move() const;
  // Look-pad axes "H" and "Y" for a frame of `frameSeconds`, from the mouse and the right stick
  // (up and down swapped when InputPreferences invert the look).
  Vector2 look(float frameSeconds) const;
  const std::vector<InputAction>& actions() const { return actions_; }
  // Whether any key or controller button went down this frame ("press any key to continue").
  bool anyPress() const { return anyPress_; }
  // Mouse moves (pressed or hovering, while not looking) and finger moves, in arrival order.
  const std::vector<PointerEvent>& pointers() const { return pointers_; }

  // One short rumble on every connected controller that can rumble (a phone's vibration);
  // nothing without one. Answers how many rumbled.
  int Rumble(float strength = 0.8f, int milliseconds = 400);

  // The kind of device used last: 0 keyboard or mouse, 1 game controller, 2 a finger (the values
  // of engine::InputDeviceKind).
  int lastDevice() const { return lastDevice_; }

  // True while the mouse should be in relative mode (right button held, or captured by the app).
  bool wantsRelativeMouse() const { return lookHeld_ || captured_; }
  void SetCaptured(bool captured) { captured_ = captured; }

 private:
  // Mouse positions in window units, top-left origin, to drawable pixels with y up.
  Vector2 Pixel(float x, float y) const { return {x * pixelRatio_, static_cast<float>(height_) - y * pixelRatio_}; }

  int width_ = 1280, height_ = 720;
  float pixelRatio_ = 1.0f;
  bool keys_[5] = {};
  bool stickSprint_ = false;
  bool sprintLatched_ = false;  // sprinting switched on, when sprint toggles
  std::int16_t axes_[4] = {};  // left x, left y, right x, right y
  Vector2 mouseDelta_{0.0f};
  bool lookHeld_ = false;
  bool captured_ = false;
  int lastDevice_ = 0;
  bool anyPress_ = false;
  std::vector<InputAction> actions_;
  std::vector<PointerEvent> pointers_;
  std::vector<_SDL_GameController*> controllers_;
};

}  // namespace engine
