#pragma once
// Which key, mouse button or controller button does what. Plain tables and functions, so the
// bindings are tested without a window. The player's actions follow the player's own bindings
// (engine/platform/InputBindings.h); Esc, the pad's Start, F5, F11 and F12 stay where they are. Key codes are SDL scancodes (the key's place on the
// keyboard, so WASD stays WASD on any layout); controller buttons and axes are SDL's.
//
// Desktop controls:
//   W A S D or the arrow keys   move (walking pace; hold Shift to sprint at full deflection)
//   mouse with the right button held   look around (or all the time while the mouse is captured)
//   left mouse button, touch     press the on-screen buttons, drag the movement stick and look pad
//   E interact   F lamp   J or Tab journal   Esc options   Q fear ward   I items   F11 full screen   F12 screenshot
//   arrows and Enter: the focus of a covering panel
// Game controller:
//   left stick move (L3 sprints)   right stick look   A interact   Y lamp   X or Back journal
//   Start options   B fear ward   LB items   d-pad and A: the focus of a covering panel
#include <cstdint>
#include <optional>

#include <string>

#include "engine/core/Math.h"
#include "engine/platform/InputBindings.h"

namespace engine {

// Reload: read what is being played from disk again (F5, for whoever edits a level while playing).
enum class InputAction {
  Interact, Lamp, Journal, Options, FullScreen, Screenshot, Reload,
  // The fear ward (Q, pad B) and the focus of a covering panel: arrows or d-pad, Enter or pad A.
  FearWard, NavigateUp, NavigateDown, NavigateLeft, NavigateRight, Submit,
  // The inventory strip's items (I, pad LB, unless the player gave that key to an action).
  Inventory,
};
enum class MoveKey { Forward, Back, Left, Right, Sprint };

const char* InputActionName(InputAction action);  // "Interact", "Lamp", …

std::optional<InputAction> ActionForKey(int scancode);
std::optional<MoveKey> MoveKeyFor(int scancode);
std::optional<InputAction> ActionForControllerButton(int button);
// The second meaning of a key or pad button, for the focus of a covering panel (the arrows also
// walk, the pad's A also interacts).
std::optional<InputAction> NavigationForKey(int scancode);
std::optional<InputAction> NavigationForControllerButton(int button);
bool IsSprintControllerButton(int button);
// SDL's name of a key ("Left Shift") or a short name of a pad button ("A", "L3").
std::string KeyOrButtonName(BindingDevice device, int code);

// Deflection of the movement stick that walking with keys gives; sprinting gives 1.
inline constexpr float kWalkDeflection = 0.7f;

// The movement stick position from the held keys: x right, y forward, diagonals no longer than
// straight moves, opposite keys cancelling.
Vector2 MoveFromKeys(bool forward, bool back, bool left, bool right, bool sprint);

// A controller stick (SDL's -32768..32767 with y down) as a deflection with x right and y up
// (forward), with a round dead zone and the range beyond it stretched back to 0..1.
Vector2 StickFromAxes(std::int16_t x, std::int16_t y, float deadZone = 0.2f);

// Look-pad axis values ("H", "Y") per pixel of mouse motion and per unit of right-stick deflection.
// The look turns by axis × frame time × look speed, so a mouse delta is divided by the frame time.
inline constexpr float kMouseLookPerPixel = 0.06f;
inline constexpr float kStickLook = 45.0f;
Vector2 LookFromMouse(float dxPixels, float dyPixels, float frameSeconds);

}  // namespace engine
