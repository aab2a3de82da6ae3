#pragma once
// Taps on the view (the look pad's area, where no button is) go to the player's probe as rays
// from the camera through the touch point: tapping a pick-up takes it.
#include "engine/core/GameObject.h"

namespace content {

void AddWorldTap(engine::GameObject& area, engine::GameObject& camera, engine::GameObject& player);

}  // namespace content
