/*
 * Blocks the way in Awake and, once used with permission, shatters the glass, frees the way and
 * destroys the object.
 */
#include "game/world/InvolveGlassObstacle.h"

#include "game/world/ObstaclePassage.h"

namespace game {

void InvolveGlassObstacle::Awake() {
  if (!_window) _window = engine::Ref<engine::BreakableGlass>(GetComponentInChildren<engine::BreakableGlass>(true));
  InvolveComponent::Awake();
  BlockPassage(gameObject(), true);
}

void InvolveGlassObstacle::Involve(bool makeNoize, Callback callback) {
  if (!HaveInvolvePermission()) return;
  if (auto* glass = _window.get()) glass->Shatter();
  if (makeNoize) _monoHelper.MakeNoize();
  if (callback) callback();
  // The way opens at once, although the object remains for two more seconds while the pieces fall.
  _monoHelper.ColliderEnable(false);
  BlockPassage(gameObject(), false);
  engine::Destroy(&gameObject(), 2.0f);
  OnInvoledEvent();
}

}  // namespace game
