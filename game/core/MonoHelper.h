#pragma once
// The per-object helper of world objects (doors, pick-ups, hiding places...): finds the
// object's collider, animator, clip player and sound sources once, then plays, stops and
// switches them. Every operation does nothing when the part it needs is missing.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"

namespace game {

class MonoHelper {
 public:
  // The collider and the sound sources of `from` itself; the animator, the first sound source
  // and the clip player of `from`, else of its first child that has one. A clip player found
  // here no longer plays by itself when its object starts.
  void Init(engine::GameObject& from);

  // A routine that waits `time` seconds of game time, then calls `action` once. Start it on a
  // component (StartRoutine), which owns it from then on.
  static engine::Routine Delay(std::function<void()> action, float time);

  // With a clip, it becomes the source's clip; then the source plays (the current clip when
  // none is given).
  void PlayAudio(std::shared_ptr<const engine::AudioClip> audioClip = nullptr);
  // Plays `audioClip` once over the source's clip; nothing without a clip.
  void PlayOneShotAudio(std::shared_ptr<const engine::AudioClip> audioClip);
  void PlayAudios();
  void StopAudio();
  void StopAudios();

  void ColliderEnable(bool enabel);

  // With a clip, it becomes the clip player's clip; then the clip player plays.
  void PlayAnimation(std::shared_ptr<const engine::AnimationClip> animationClip);
  void PlayAnimation(std::string_view triggerName);
  void PlayAnimation(std::string_view triggerName, bool triggerActive);

  // The player makes a noise: the enemy hears it if it is close enough.
  void MakeNoize();

  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::AudioSource> _audioSource;
  std::vector<engine::Ref<engine::AudioSource>> _audioSources;
  engine::Ref<engine::Animation> _animation;
};

}  // namespace game
