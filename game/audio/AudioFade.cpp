/*
 * Moves a source's volume a little each frame towards a target, then runs the callback. The source
 * is held by reference and looked up again after each wait, since it may be destroyed between
 * frames; the fade then ends early and the callback still runs.
 */
#include "game/audio/AudioFade.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

engine::Routine AudioFade::FadeIn(engine::Ref<engine::AudioSource> source, float speed, float volume, Callback callback) {
  if (engine::AudioSource* s = source.get()) {
    s->volume = 0.0f;
    s->Play();
  }
  // A fade that cannot move (speed 0) is over at once rather than never.
  while (source && source->volume < volume && speed > 0.0f) {
    co_await engine::NextFrame();
    // The cap stops a long frame from overshooting: at speed 0.5 and target 0.3 the fade takes
    // about 0.6 seconds.
    if (engine::AudioSource* s = source.get()) s->volume = std::min(volume, s->volume + engine::Time::unscaledDeltaTime() * speed);
  }
  if (callback) callback();
}

engine::Routine AudioFade::FadeOut(engine::Ref<engine::AudioSource> source, float speed, Callback callback) {
  while (source && source->volume > 0.0f && speed > 0.0f) {
    co_await engine::NextFrame();
    if (engine::AudioSource* s = source.get()) s->volume = std::max(0.0f, s->volume - engine::Time::unscaledDeltaTime() * speed);
  }
  // The source is left at volume 0 after a full fade; PlayMusic and FadeIn both set the volume
  // again before playing.
  if (engine::AudioSource* s = source.get()) s->Stop();
  if (callback) callback();
}

}  // namespace game
