#pragma once
// The ears of the scene, usually on the camera. One should be active; when several are, the one
// enabled last hears. The static controls act on the running engine's sound as a whole.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Holds every source that does not ignore it (a pause menu); they resume where they were.
  static void SetPause(bool paused);
  static bool pause();
  // Master volume, linear.
  static void SetVolume(float volume);
  static float volume();
};

}  // namespace engine
