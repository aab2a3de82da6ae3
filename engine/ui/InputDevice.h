#pragma once
// Which kind of device the player used last (a key or the mouse, a game controller, a finger),
// so that prompts name the key of the device in hand. The window reports every use; the
// automation driver's taps count as touches. Starts as the keyboard and mouse.
namespace engine {

enum class InputDeviceKind { KeyboardMouse, Gamepad, Touch };

class InputDevice {
 public:
  static InputDeviceKind LastUsed();
  static void SetLastUsed(InputDeviceKind kind);
  // Changes with every switch of device, so a widget can tell cheaply whether to redraw.
  static unsigned Version();
};

}  // namespace engine
