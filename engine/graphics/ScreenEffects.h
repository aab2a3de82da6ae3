#pragma once
// Full-screen effects applied to what a camera drew, carried by the camera's object. Each effect is
// switched on and off by itself; the component as a whole can be disabled too.
#include "engine/core/Component.h"

namespace engine {

class ScreenEffects : public Component {
 public:
  // Brightness overlay: 1 leaves the picture as it is, above 1 brightens like a longer exposure (the
  // stored default of 1.5 makes a dark room readable without washing out the lamp), below 1
  // darkens. Clamped to 0.1..4.
  bool overlayEnabled = true;
  float overlayIntensity = 1.0f;

  // Fear noise and grain: strength follows |generalIntensity| (the fear effect swings it between
  // about -6 and 6); 0 shows no grain.
  bool noiseAndGrainEnabled = false;
  float generalIntensity = 0.0f;

  // Eye lids: 0 fully open, 1 fully closed.
  float eyeLid = 0.0f;

  // The effect strengths the post pass uses this frame (0 where switched off).
  float BrightnessNow() const;
  float GrainNow() const;
  float EyeLidNow() const;
};

}  // namespace engine
