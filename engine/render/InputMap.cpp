#include "engine/render/InputMap.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <cmath>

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
  }
  return "?";
}

std::optional<InputAction> ActionForKey(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_E: return InputAction::Interact;
    case SDL_SCANCODE_F: return InputAction::Lamp;
    case SDL_SCANCODE_J:
    case SDL_SCANCODE_TAB: return InputAction::Journal;
    case SDL_SCANCODE_ESCAPE: return InputAction::Options;
    case SDL_SCANCODE_F11: return InputAction::FullScreen;
    case SDL_SCANCODE_F12: return InputAction::Screenshot;
    case SDL_SCANCODE_F5: return InputAction::Reload;
    case SDL_SCANCODE_Q: return InputAction::FearWard;
    default: return std::nullopt;
  }
}

std::optional<MoveKey> MoveKeyFor(int scancode) {
  switch (scancode) {
    case SDL_SCANCODE_W:
    case SDL_SCANCODE_UP: return MoveKey::Forward;
    case SDL_SCANCODE_S:
    case SDL_SCANCODE_DOWN: return MoveKey::Back;
    case SDL_SCANCODE_A:
    case SDL_SCANCODE_LEFT: return MoveKey::Left;
    case SDL_SCANCODE_D:
    case SDL_SCANCODE_RIGHT: return MoveKey::Right;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return MoveKey::Sprint;
    default: return std::nullopt;
  }
}

std::optional<InputAction> ActionForControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return InputAction::Interact;
    case SDL_CONTROLLER_BUTTON_Y: return InputAction::Lamp;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_BACK: return InputAction::Journal;
    case SDL_CONTROLLER_BUTTON_START: return InputAction::Options;
    case SDL_CONTROLLER_BUTTON_B: return InputAction::FearWard;
    default: return std::nullopt;
  }
}

bool IsSprintControllerButton(int button) { return button == SDL_CONTROLLER_BUTTON_LEFTSTICK; }

Vector2 MoveFromKeys(bool forward, bool back, bool left, bool right, bool sprint) {
  const Vector2 dir{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (forward ? 1.0f : 0.0f) - (back ? 1.0f : 0.0f)};
  if (dir.x == 0.0f && dir.y == 0.0f) return {0.0f, 0.0f};
  return glm::normalize(dir) * (sprint ? 1.0f : kWalkDeflection);
}

Vector2 StickFromAxes(std::int16_t x, std::int16_t y, float deadZone) {
  // Both ends map to ±1 (the range is one short on the positive side).
  const auto unit = [](std::int16_t v) { return std::max(static_cast<float>(v) / 32767.0f, -1.0f); };
  const Vector2 v{unit(x), -unit(y)};
  const float len = glm::length(v);
  if (len <= deadZone) return {0.0f, 0.0f};
  const float scaled = std::min((len - deadZone) / (1.0f - deadZone), 1.0f);
  return v / len * scaled;
}

Vector2 LookFromMouse(float dxPixels, float dyPixels, float frameSeconds) {
  if (frameSeconds <= 0.0f) return {0.0f, 0.0f};
  // Screen y grows downwards; pushing the mouse away looks up, as "Y" > 0 does.
  return Vector2{dxPixels, -dyPixels} * (kMouseLookPerPixel / frameSeconds);
}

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
