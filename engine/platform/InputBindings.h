#pragma once
// Which key and which controller button each of the player's actions answers to, and the player's
// own choices over the defaults. Codes are SDL's: scancodes for keys (the key's place on the
// keyboard), SDL_GameControllerButton values for pad buttons; this file needs no SDL.
//
// A rebound action answers only to its new key (or button); a key taken from another action is
// swapped: that action gets the first's old one. The options key (Esc, the pad's Start) is
// never rebound, so a way back out of every panel stays where the player knows it.
//
// Rebinding by pressing: Capture() waits for the next key or button of the device asked for; the
// window hands it over (Captured) instead of treating it as a press.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class BindableAction { Forward, Back, Left, Right, Sprint, Interact, Lamp, Journal, FearWard };
enum class BindingDevice { Keyboard, Pad };

inline constexpr std::array<BindableAction, 9> kBindableActions{
    BindableAction::Forward, BindableAction::Back,    BindableAction::Left,    BindableAction::Right,   BindableAction::Sprint,
    BindableAction::Interact, BindableAction::Lamp,   BindableAction::Journal, BindableAction::FearWard};

// "Forward", "Interact", …: also the names the stored choices are kept under.
std::string_view NameOf(BindableAction action);
std::optional<BindableAction> BindableActionNamed(std::string_view name);

class InputBindings {
 public:
  // The codes an action answers to now: its own choice, else its defaults (W and Up walk forward).
  static std::vector<int> Codes(BindableAction action, BindingDevice device);
  static std::vector<int> Defaults(BindableAction action, BindingDevice device);
  // The action a code belongs to on that device, if any.
  static std::optional<BindableAction> ActionFor(BindingDevice device, int code);
  // Whether the player chose this action's code on that device.
  static std::optional<int> Choice(BindableAction action, BindingDevice device);

  // Makes `code` the action's only code; an action that had it gets the first's old code. Answers
  // that other action, if one was changed. The options key and button cannot be taken.
  static std::optional<BindableAction> Bind(BindableAction action, BindingDevice device, int code);
  static void Reset();
  // Sets (or with none, forgets) one choice as it is, without swapping (stored choices loading).
  static void SetChoice(BindableAction action, BindingDevice device, std::optional<int> code);
  // Grows with every change (a wait given up included).
  static unsigned serial();

  // Waiting for a key or button to bind.
  using CaptureHandler = std::function<void(int code)>;
  static void Capture(BindingDevice device, CaptureHandler handler);
  static void CancelCapture();
  static bool capturing(BindingDevice device);
  // The window: a key or button went down. Answers whether a capture took it.
  static bool Captured(BindingDevice device, int code);

  // A readable name of a code ("E", "Left Shift", "A", "Start"); the window installs SDL's names.
  using Namer = std::function<std::string(BindingDevice, int code)>;
  static void SetNamer(Namer namer);
  static std::string NameOf(BindingDevice device, int code);

  // The options key (Esc) and button (Start): never bound to anything else.
  static constexpr int kOptionsKey = 41;
  static constexpr int kOptionsButton = 6;
  // The items key (I) and button (LB): they open the items strip while no action was bound to them.
  static constexpr int kItemsKey = 12;
  static constexpr int kItemsButton = 9;
};

}  // namespace engine
