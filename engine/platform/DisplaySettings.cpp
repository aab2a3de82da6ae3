/*
 * Keeps the window, picture and steering preferences in one process-wide state behind a mutex, and
 * hands out copies taken under the lock. The display setters advance a serial only when a value
 * really changes, so a reader can compare serials instead of settings. The input preference
 * setters leave the serial alone.
 */
#include "engine/platform/DisplaySettings.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

struct State {
  std::mutex mutex;
  bool fullscreen = false;
  std::optional<float> renderScale;
  WindowSize windowSize;
  unsigned serial = 0;
  bool sprintToggles = false;
  bool invertLook = false;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

bool DisplaySettings::fullscreen() {
  std::lock_guard lock(S().mutex);
  return S().fullscreen;
}

void DisplaySettings::SetFullscreen(bool on) {
  std::lock_guard lock(S().mutex);
  // Setting the present value again leaves the serial still, so reporting a state back does not
  // look like a new change.
  if (S().fullscreen == on) return;
  S().fullscreen = on;
  ++S().serial;
}

std::optional<float> DisplaySettings::renderScale() {
  std::lock_guard lock(S().mutex);
  return S().renderScale;
}

void DisplaySettings::SetRenderScale(std::optional<float> scale) {
  // Clamped before the comparison, so asking for 1.5 while 1.0 is stored changes nothing. An empty
  // scale stays empty.
  if (scale) scale = std::clamp(*scale, 0.5f, 1.0f);
  std::lock_guard lock(S().mutex);
  if (S().renderScale == scale) return;
  S().renderScale = scale;
  ++S().serial;
}

WindowSize DisplaySettings::windowSize() {
  std::lock_guard lock(S().mutex);
  return S().windowSize;
}

void DisplaySettings::SetWindowSize(WindowSize size) {
  std::lock_guard lock(S().mutex);
  if (S().windowSize == size) return;
  S().windowSize = size;
  ++S().serial;
}

unsigned DisplaySettings::serial() {
  std::lock_guard lock(S().mutex);
  return S().serial;
}

bool InputPreferences::sprintToggles() {
  std::lock_guard lock(S().mutex);
  return S().sprintToggles;
}

void InputPreferences::SetSprintToggles(bool toggles) {
  std::lock_guard lock(S().mutex);
  S().sprintToggles = toggles;
}

bool InputPreferences::invertLook() {
  std::lock_guard lock(S().mutex);
  return S().invertLook;
}

void InputPreferences::SetInvertLook(bool invert) {
  std::lock_guard lock(S().mutex);
  S().invertLook = invert;
}

}  // namespace engine
