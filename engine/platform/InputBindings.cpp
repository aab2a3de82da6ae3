/*
 * Resolves which key or pad button triggers each action by laying the player's choices over a
 * fixed default table. ActionFor and Bind both read bindings through Codes, so a default taken by
 * another action's choice disappears for both. A capture is a single pending request: Capture
 * stores a device and a handler, and Captured or CancelCapture ends it. All of this shares one
 * mutex-guarded state, but the capture handler and the namer are called with the lock released.
 */
#include "engine/platform/InputBindings.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {

// SDL's codes, by their numbers: scancodes are USB usage ids, pad buttons SDL_GameControllerButton.
namespace key {
constexpr int A = 4, D = 7, E = 8, F = 9, J = 13, Q = 20, S = 22, W = 26, Tab = 43;
constexpr int Right = 79, Left = 80, Down = 81, Up = 82, LeftShift = 225, RightShift = 229;
}  // namespace key
namespace pad {
constexpr int A = 0, B = 1, X = 2, Y = 3, Back = 4, LeftStick = 7;
}  // namespace pad

struct Default {
  BindableAction action;
  std::vector<int> keys;
  std::vector<int> buttons;
};

const std::vector<Default>& Defaults() {
  static const std::vector<Default> table{
      // On a pad the left stick walks; the d-pad moves the focus of a panel.
      {BindableAction::Forward, {key::W, key::Up}, {}},
      {BindableAction::Back, {key::S, key::Down}, {}},
      {BindableAction::Left, {key::A, key::Left}, {}},
      {BindableAction::Right, {key::D, key::Right}, {}},
      {BindableAction::Sprint, {key::LeftShift, key::RightShift}, {pad::LeftStick}},
      {BindableAction::Interact, {key::E}, {pad::A}},
      {BindableAction::Lamp, {key::F}, {pad::Y}},
      {BindableAction::Journal, {key::J, key::Tab}, {pad::X, pad::Back}},
      {BindableAction::FearWard, {key::Q}, {pad::B}},
  };
  return table;
}

struct State {
  // Recursive because Bind holds it while calling Codes, which locks it again through Choice; a
  // plain mutex would deadlock there.
  std::recursive_mutex mutex;
  // Holds explicit choices only; a missing entry means that the defaults apply.
  std::map<std::pair<BindableAction, BindingDevice>, int> chosen;
  unsigned serial = 0;
  std::optional<BindingDevice> capturing;
  InputBindings::CaptureHandler handler;
  InputBindings::Namer namer;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

std::string_view NameOf(BindableAction action) {
  switch (action) {
    case BindableAction::Forward: return "Forward";
    case BindableAction::Back: return "Back";
    case BindableAction::Left: return "Left";
    case BindableAction::Right: return "Right";
    case BindableAction::Sprint: return "Sprint";
    case BindableAction::Interact: return "Interact";
    case BindableAction::Lamp: return "Lamp";
    case BindableAction::Journal: return "Journal";
    case BindableAction::FearWard: return "FearWard";
  }
  return "";
}

std::optional<BindableAction> BindableActionNamed(std::string_view name) {
  for (BindableAction a : kBindableActions)
    if (NameOf(a) == name) return a;
  return std::nullopt;
}

std::vector<int> InputBindings::Defaults(BindableAction action, BindingDevice device) {
  // The qualifier is needed because the member function of the same name hides the table's
  // accessor here.
  for (const Default& d : engine::Defaults())
    if (d.action == action) return device == BindingDevice::Keyboard ? d.keys : d.buttons;
  return {};
}

std::optional<int> InputBindings::Choice(BindableAction action, BindingDevice device) {
  std::lock_guard lock(S().mutex);
  auto it = S().chosen.find({action, device});
  if (it == S().chosen.end()) return std::nullopt;
  return it->second;
}

std::vector<int> InputBindings::Codes(BindableAction action, BindingDevice device) {
  if (auto chosen = Choice(action, device)) return {*chosen};
  // A default taken by another action's choice is that action's now.
  std::vector<int> codes = Defaults(action, device);
  // With Lamp chosen as Up, Forward is left with W alone. The result can be empty when every
  // default has been taken.
  std::erase_if(codes, [&](int code) {
    for (BindableAction other : kBindableActions)
      if (other != action && Choice(other, device) == code) return true;
    return false;
  });
  return codes;
}

std::optional<BindableAction> InputBindings::ActionFor(BindingDevice device, int code) {
  // SetChoice can give two actions the same code; the one that comes first in kBindableActions
  // then wins.
  for (BindableAction a : kBindableActions) {
    const std::vector<int> codes = Codes(a, device);
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) return a;
  }
  return std::nullopt;
}

std::optional<BindableAction> InputBindings::Bind(BindableAction action, BindingDevice device, int code) {
  // A refused code also answers nullopt, and leaves the choices and the serial untouched.
  if (code == (device == BindingDevice::Keyboard ? kOptionsKey : kOptionsButton)) return std::nullopt;
  std::lock_guard lock(S().mutex);
  // Must be read before the new choice is written, or Codes would return the new code. Binding
  // Forward to E from the defaults: old is {W, Up}, Interact held E and is given W, and Forward
  // keeps E alone.
  const std::vector<int> old = Codes(action, device);
  std::optional<BindableAction> swapped;
  for (BindableAction other : kBindableActions) {
    if (other == action) continue;
    const std::vector<int> theirs = Codes(other, device);
    if (std::find(theirs.begin(), theirs.end(), code) == theirs.end()) continue;
    swapped = other;
    // An action may have no code on this device, as Forward has none on a pad by default, and
    // front() on an empty vector is undefined.
    if (!old.empty()) S().chosen[{other, device}] = old.front();
  }
  S().chosen[{action, device}] = code;
  ++S().serial;
  return swapped;
}

void InputBindings::SetChoice(BindableAction action, BindingDevice device, std::optional<int> code) {
  std::lock_guard lock(S().mutex);
  if (code) {
    S().chosen[{action, device}] = *code;
  } else {
    S().chosen.erase({action, device});
  }
  // Advances even if the choice was already the same or there was nothing to erase.
  ++S().serial;
}

void InputBindings::Reset() {
  std::lock_guard lock(S().mutex);
  S().chosen.clear();
  ++S().serial;
}

unsigned InputBindings::serial() {
  std::lock_guard lock(S().mutex);
  return S().serial;
}

// A second call replaces a pending capture, whose handler is dropped without being called.
void InputBindings::Capture(BindingDevice device, CaptureHandler handler) {
  std::lock_guard lock(S().mutex);
  S().capturing = device;
  S().handler = std::move(handler);
}

void InputBindings::CancelCapture() {
  std::lock_guard lock(S().mutex);
  if (!S().capturing) return;
  S().capturing.reset();
  S().handler = nullptr;
  // The handler is dropped uncalled, so the serial is what tells a reader that the wait has ended.
  ++S().serial;
}

bool InputBindings::capturing(BindingDevice device) {
  std::lock_guard lock(S().mutex);
  return S().capturing == device;
}

bool InputBindings::Captured(BindingDevice device, int code) {
  CaptureHandler handler;
  {
    std::lock_guard lock(S().mutex);
    // An empty optional differs from every device, so this also covers the case where nothing is
    // waiting.
    if (S().capturing != device) return false;
    handler = std::move(S().handler);
    // Cleared before the handler runs, so a handler that starts another Capture does not have it
    // wiped. The code is not bound here; that is left to the handler.
    S().capturing.reset();
    S().handler = nullptr;
  }
  if (handler) handler(code);
  return true;
}

void InputBindings::SetNamer(Namer namer) {
  std::lock_guard lock(S().mutex);
  S().namer = std::move(namer);
}

std::string InputBindings::NameOf(BindingDevice device, int code) {
  Namer namer;
  {
    std::lock_guard lock(S().mutex);
    namer = S().namer;
  }
  // An empty name from the namer falls back to the number, so code 8 on the keyboard reads "Key
  // 8".
  if (namer) {
    std::string name = namer(device, code);
    if (!name.empty()) return name;
  }
  return (device == BindingDevice::Keyboard ? "Key " : "Button ") + std::to_string(code);
}

}  // namespace engine
