#pragma once
// The player's view: a camera (tagged as the main one) with its screen effects on the given object.
#include "engine/core/GameObject.h"

namespace engine {
class ScreenEffects;
}

namespace content {

// Answers the effects (eye lids, fear noise, brightness).
engine::ScreenEffects* AddPlayerCamera(engine::GameObject& cameraObject);

}  // namespace content
