/*
 * Runs the callback before destroying the object, and raises no OnInvolved.
 */
#include "game/world/InvolveStump.h"

namespace game {

void InvolveStump::Involve(bool /*makeNoize*/, Callback callback) {
  if (callback) callback();
  engine::Destroy(&gameObject());
}

}  // namespace game
