/*
 * Translates SDL key and controller codes into game actions, movement keys and panel navigation,
 * and raw stick and mouse values into axes. Fixed keys are decided first, then the player's
 * InputBindings, and lastly the inventory defaults for codes left unbound. Navigation is looked up
 * separately, so one press can carry both a game action and a navigation action. The functions
 * keep no state of their own; results change only with the bindings.
 */
#include "engine/render/InputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <cmath>
#include <string>

namespace engine {

const char* InputActionName(InputAction action) {
  switch (action) {
    case InputAction::Interact: return "Interact";
    case InputAction::Lamp: return "Lamp";
    case InputAction::Journal: return "Journal";
    case InputAction::Options: return "Options";
    case InputAction::FullScreen: return "FullScreen";
    case InputAction::Screenshot: return "Screenshot";
    case InputAction::Reload: return "Reload";
    case InputAction::FearWard: return "FearWard";
    case InputAction::NavigateUp: return "UiUp";
    case InputAction::NavigateDown: return "UiDown";
    case InputAction::NavigateLeft: return "UiLeft";
    case InputAction::NavigateRight: return "UiRight";
    case InputAction::Submit: return "Submit";
    case InputAction::Inventory: return "Inventory";
  }
  return "?";
}

// The player's bindings (engine/platform) name keys and buttons by SDL's numbers.
static_assert(InputBindings::kOptionsKey == SDL_SCANCODE_ESCAPE);
static_assert(InputBindings::kOptionsButton == SDL_CONTROLLER_BUTTON_START);
// A binding stored as a plain number must mean the same key here, so a mismatch with SDL stops the
// build.
static_assert(SDL_SCANCODE_E == 8 && SDL_SCANCODE_W == 26 && SDL_SCANCODE_UP == 82 && SDL_SCANCODE_LSHIFT == 225);
static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_BACK == 4 && SDL_CONTROLLER_BUTTON_LEFTSTICK == 7);

namespace {

// Movement and sprint bindings give nothing here, since they are held states read through
// MoveKeyFor() and IsSprintControllerButton(), not single presses.
std::optional<InputAction> GameAction(std::optional<BindableAction> action) {
  if (!action) return std::nullopt;
  switch (*action) {
    case BindableAction::Interact: return InputAction::Interact;
    case BindableAction::Lamp: return InputAction::Lamp;
    case BindableAction::Journal: return InputAction::Journal;
    case BindableAction::FearWard: return InputAction::FearWard;
    default: return std::nullopt;
  }
}

}  // namespace

// The fixed keys return before the bindings are consulted, so a binding to one of them has no
// effect here.
std::optional<InputAction> ActionForKey(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE: return InputAction::Options;
    case SDL_SCANCODE_F11: return InputAction::FullScreen;
    case SDL_SCANCODE_F12: return InputAction::Screenshot;
    case SDL_SCANCODE_F5: return InputAction::Reload;
    default: break;
  }
  const auto bound = InputBindings::ActionFor(BindingDevice::Keyboard, scancode);
  if (!bound && scancode == SDL_SCANCODE_I) return InputAction::Inventory;
  return GameAction(bound);
}

std::optional<MoveKey> MoveKeyFor(int scancode) {
  // Interact stands in for "unbound": it is no movement, so it lands in the default case and gives
  // nothing.
  switch (InputBindings::ActionFor(BindingDevice::Keyboard, scancode).value_or(BindableAction::Interact)) {
    case BindableAction::Forward: return MoveKey::Forward;
    case BindableAction::Back: return MoveKey::Back;
    case BindableAction::Left: return MoveKey::Left;
    case BindableAction::Right: return MoveKey::Right;
    case BindableAction::Sprint: return MoveKey::Sprint;
    default: return std::nullopt;
  }
}

std::optional<InputAction> ActionForControllerButton(int button) {
  if (button == SDL_CONTROLLER_BUTTON_START) return InputAction::Options;
  const auto bound = InputBindings::ActionFor(BindingDevice::Pad, button);
  if (!bound && button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) return InputAction::Inventory;
  return GameAction(bound);
}

bool IsSprintControllerButton(int button) {
  // An unbound button gives an empty optional, which compares unequal to Sprint.
  return InputBindings::ActionFor(BindingDevice::Pad, button) == BindableAction::Sprint;
}

std::string KeyOrButtonName(BindingDevice device, int code) {
  // SDL answers an empty string for a key it has no name for, matching the empty name of an
  // unlisted pad button below.
  if (device == BindingDevice::Keyboard) return SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
  switch (code) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Back";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "L3";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "R3";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RB";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "D-pad up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "D-pad down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "D-pad left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "D-pad right";
    default: return "";
  }
}

Vector2 MoveFromKeys(bool forward, bool back, bool left, bool right, bool sprint) {
  const Vector2 dir{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (forward ? 1.0f : 0.0f) - (back ? 1.0f : 0.0f)};
  // With no key held, or opposite keys cancelling, the length is zero and normalizing would divide
  // by it.
  if (dir.x == 0.0f && dir.y == 0.0f) return {0.0f, 0.0f};
  // Forward and right give (1, 1), normalized to about (0.707, 0.707); walking scales that to
  // about (0.495, 0.495), whose length is 0.7.
  return glm::normalize(dir) * (sprint ? 1.0f : kWalkDeflection);
}

Vector2 StickFromAxes(std::int16_t x, std::int16_t y, float deadZone) {
  // Both ends map to ±1 (the range is one short on the positive side).
  const auto unit = [](std::int16_t v) { return std::max(static_cast<float>(v) / 32767.0f, -1.0f); };
  const Vector2 v{unit(x), -unit(y)};
  const float len = glm::length(v);
  // This also catches the centred stick, for which the division by `len` below would fail.
  if (len <= deadZone) return {0.0f, 0.0f};
  // A corner position can be longer than 1: both axes full give about 1.41, which would stretch to
  // about 1.52 without the cap.
  const float scaled = std::min((len - deadZone) / (1.0f - deadZone), 1.0f);
  return v / len * scaled;
}

// Dividing by the frame time cancels the later multiplication by it, so a turn depends on distance
// alone. 10 pixels in 0.02 s give 10 * 0.06 / 0.02 = 30, and 30 * 0.02 = 0.6; at 0.01 s the axis
// is 60 and the product again 0.6. A frame time of zero or less gives no look.
Vector2 LookFromMouse(float dxPixels, float dyPixels, float frameSeconds) {
  if (frameSeconds <= 0.0f) return {0.0f, 0.0f};
  // Screen y grows downwards; pushing the mouse away looks up, as "Y" > 0 does.
  return Vector2{dxPixels, -dyPixels} * (kMouseLookPerPixel / frameSeconds);
}

// The player's bindings are not consulted, so panels can be navigated however the keys are
// rebound.
std::optional<InputAction> NavigationForKey(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP: return InputAction::NavigateUp;
    case SDL_SCANCODE_DOWN: return InputAction::NavigateDown;
    case SDL_SCANCODE_LEFT: return InputAction::NavigateLeft;
    case SDL_SCANCODE_RIGHT: return InputAction::NavigateRight;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return InputAction::Submit;
    default: return std::nullopt;
  }
}

// Fixed like the keyboard's navigation: the d-pad moves the focus and A submits, whatever the
// bindings say.
std::optional<InputAction> NavigationForControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return InputAction::NavigateUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return InputAction::NavigateDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return InputAction::NavigateLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return InputAction::NavigateRight;
    case SDL_CONTROLLER_BUTTON_A: return InputAction::Submit;
    default: return std::nullopt;
  }
}

}  // namespace engine
