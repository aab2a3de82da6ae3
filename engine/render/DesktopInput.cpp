/*
 * Turns SDL events into a frame's actions and pointer events, and into movement and look vectors.
 * BeginFrame clears what belongs to one frame, Handle then takes the events one by one, and move()
 * and look() read the result, so BeginFrame must precede the frame's events. Held keys, stick
 * axes, sprint state and open controllers carry over between frames. While a binding capture
 * waits, the next press on that device goes to InputBindings and produces no action.
 */
#include "engine/render/DesktopInput.h"

#include <cstdlib>

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/InputBindings.h"

namespace engine {

// Handle opened these and drops a removed controller from the list as it closes it, so none is
// closed twice.
DesktopInput::~DesktopInput() {
  for (auto* c : controllers_) SDL_GameControllerClose(c);
}

void DesktopInput::SetWindowSize(int width, int height) {
  // Kept at 1 or more, so a window reporting zero size never leaves a zero dimension to scale by.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void DesktopInput::BeginFrame() {
  actions_.clear();
  pointers_.clear();
  anyPress_ = false;
  mouseDelta_ = {0.0f, 0.0f};
}

void DesktopInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // A key being bound is taken, not pressed (Esc gives up).
      if (down && !e.key.repeat && InputBindings::capturing(BindingDevice::Keyboard)) {
        if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE) {
          InputBindings::CancelCapture();
        } else {
          InputBindings::Captured(BindingDevice::Keyboard, e.key.keysym.scancode);
        }
        // Leaving here skips the key state and the latch below, so the key just bound does not
        // also start a walk or a sprint.
        lastDevice_ = 0;
        break;
      }
      if (auto key = MoveKeyFor(e.key.keysym.scancode)) {
        // Releases reach this line too, which is what ends a held movement. move() reads the
        // entries 0 to 4 by number, so the values of MoveKey must stay in step with it.
        keys_[static_cast<int>(*key)] = down;
        // Auto-repeat must not flip the latch, or holding the key would switch sprint on and off.
        // It flips in both sprint modes; move() reads it only when sprint toggles.
        if (*key == MoveKey::Sprint && down && !e.key.repeat) sprintLatched_ = !sprintLatched_;
      }
      if (down && !e.key.repeat) {
        anyPress_ = true;
        if (auto action = ActionForKey(e.key.keysym.scancode)) actions_.push_back(*action);
        // One key can mean both a game action and a navigation step; both are then queued, in this
        // order.
        if (auto action = NavigationForKey(e.key.keysym.scancode)) actions_.push_back(*action);
      }
      lastDevice_ = 0;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as finger events too; their mouse copies would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      lastDevice_ = 0;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_RIGHT) lookHeld_ = down;
      if (e.button.button == SDL_BUTTON_LEFT)
        pointers_.push_back({down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, kMousePointer,
                             Pixel(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (wantsRelativeMouse()) {
        // A frame can bring several motions, so they add up: xrel 3 and then 4 gives 7.
        mouseDelta_ += Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
      } else {
        // Without a button this is a hover; the UI tells the two apart by its own press state.
        pointers_.push_back({PointerEvent::Kind::Move, kMousePointer,
                             Pixel(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                 : PointerEvent::Kind::Move;
      // The value is 0 for keyboard and mouse, 1 for a controller and 2 for touch. SDL measures a
      // finger's y from the top, while the position below counts from the bottom: y 0.25 in a
      // window 800 high gives 600.
      lastDevice_ = 2;
      // Finger positions are 0..1 of the window, so they map straight onto drawable pixels.
      pointers_.push_back({kind, static_cast<std::int64_t>(e.tfinger.fingerId),
                           {e.tfinger.x * static_cast<float>(width_), (1.0f - e.tfinger.y) * static_cast<float>(height_)}});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        controllers_.push_back(c);
        Log::Info(std::string("controller: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "connected"));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // On removal, cdevice.which is an instance id, whereas on arrival it was a device index, so
      // the handle is found through its joystick's id.
      for (auto it = controllers_.begin(); it != controllers_.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          controllers_.erase(it);
          // A controller unplugged with its stick pushed sends no move back to centre, so without
          // this the player would keep walking. The break matters as well, since erase invalidates
          // the iterator.
          std::fill(std::begin(axes_), std::end(axes_), std::int16_t{0});
          break;
        }
      break;
    case SDL_CONTROLLERAXISMOTION:
      // A stick resting near its centre still reports small moves; only a real push counts.
      if (std::abs(e.caxis.value) > 8000) lastDevice_ = 1;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: axes_[0] = e.caxis.value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: axes_[1] = e.caxis.value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: axes_[2] = e.caxis.value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: axes_[3] = e.caxis.value; break;
        default: break;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Start gives up the wait as Esc does for keys. Only presses are taken, so the release of a
      // captured button goes through the ordinary path below.
      if (e.type == SDL_CONTROLLERBUTTONDOWN && InputBindings::capturing(BindingDevice::Pad)) {
        if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
          InputBindings::CancelCapture();
        } else {
          InputBindings::Captured(BindingDevice::Pad, e.cbutton.button);
        }
        lastDevice_ = 1;
        break;
      }
      if (IsSprintControllerButton(e.cbutton.button)) {
        stickSprint_ = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (stickSprint_) sprintLatched_ = !sprintLatched_;
      }
      if (e.type == SDL_CONTROLLERBUTTONDOWN) {
        anyPress_ = true;
        if (auto action = ActionForControllerButton(e.cbutton.button)) actions_.push_back(*action);
        if (auto action = NavigationForControllerButton(e.cbutton.button)) actions_.push_back(*action);
      }
      lastDevice_ = 1;
      break;
    default:
      break;
  }
}

int DesktopInput::Rumble(float strength, int milliseconds) {
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
  int rumbled = 0;
  for (SDL_GameController* c : controllers_) {
    if (!SDL_GameControllerHasRumble(c)) continue;
    if (SDL_GameControllerRumble(c, level, level, static_cast<Uint32>(std::max(milliseconds, 0))) == 0) ++rumbled;
  }
  return rumbled;
}

Vector2 DesktopInput::move() const {
  // Sprint held, or switched on and off by its key or button.
  const bool toggles = InputPreferences::sprintToggles();
  // In toggle mode both sources read the same latch, so sprint switched on by the key also holds
  // for the stick.
  const bool keySprint = toggles ? sprintLatched_ : keys_[4];
  const bool padSprint = toggles ? sprintLatched_ : stickSprint_;
  const Vector2 keys = MoveFromKeys(keys_[0], keys_[1], keys_[2], keys_[3], keySprint);
  Vector2 stick = StickFromAxes(axes_[0], axes_[1]);
  // Sprinting pushes the stick to full length while keeping its direction: (0.3, 0.4) becomes
  // (0.6, 0.8). The length test avoids normalising a zero vector, which would divide by zero.
  if (padSprint && glm::length(stick) > 0.0f) stick = glm::normalize(stick);
  // The longer vector wins and the two are never added, so using both devices gives no extra
  // speed. On a tie the keys win.
  return glm::length(stick) > glm::length(keys) ? stick : keys;
}

Vector2 DesktopInput::look(float frameSeconds) const {
  Vector2 look = LookFromMouse(mouseDelta_.x, mouseDelta_.y, frameSeconds) + StickFromAxes(axes_[2], axes_[3]) * kStickLook;
  // Applied after the sum, so the mouse and the right stick are inverted alike.
  if (InputPreferences::invertLook()) look.y = -look.y;
  return look;
}

}  // namespace engine
