/*
 * Remembers the last device in file-wide state and counts real switches; repeated reports of the
 * same device change nothing.
 */
#include "engine/ui/InputDevice.h"

namespace engine {

namespace {
InputDeviceKind lastUsed = InputDeviceKind::KeyboardMouse;
unsigned version = 0;
}  // namespace

InputDeviceKind InputDevice::LastUsed() { return lastUsed; }

void InputDevice::SetLastUsed(InputDeviceKind kind) {
  if (kind == lastUsed) return;
  lastUsed = kind;
  ++version;
}

unsigned InputDevice::Version() { return version; }

}  // namespace engine
