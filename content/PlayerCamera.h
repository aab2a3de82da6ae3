#pragma once
// The player's view: a camera (tagged as the main one) on the given object.
#include "engine/core/GameObject.h"

namespace content {

void AddPlayerCamera(engine::GameObject& cameraObject);

}  // namespace content
