#pragma once
// Volume fades as routines for the caller to run (StartRoutine). They count real time, so a fade
// ends even while the game is paused.
//
//   StartRoutine(AudioFade::FadeIn(source, 0.5f, 0.3f, [] { ... }));
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

namespace game {

class AudioFade {
 public:
  using Callback = std::function<void()>;
  // Volume 0 and play, then up by `speed` per second to `volume`, then `callback`.
  static engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float speed, float volume, Callback callback = {});
  // Down by `speed` per second to 0, then stop and `callback`.
  static engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float speed, Callback callback = {});
};

}  // namespace game
