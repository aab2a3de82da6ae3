/*
 * Starts the animation and all the sounds in one call and schedules the object's removal, using
 * the helper that Awake binds.
 */
#include "game/world/AnimatedObject.h"

namespace game {

void AnimatedObject::Awake() { _monoHelper.Init(gameObject()); }

void AnimatedObject::Play() {
  if (_playOnce && _played) return;
  _played = true;
  _monoHelper.PlayAnimation(_trigger);
  for (const Clip& clip : _audioClips) _monoHelper.PlayOneShotAudio(clip);
  engine::Destroy(&gameObject(), 2.5f);
}

}  // namespace game
