/*
 * Looks up an object's collider, animator, sound sources and clip player in Init, and the play,
 * stop and switch methods then work through those stored references. They test the reference at
 * each call, so before Init they simply do nothing. Delay uses no helper state, and MakeNoize goes
 * through the PlayerNoize event instead of a stored part.
 */
#include "game/core/MonoHelper.h"

#include "game/core/PlayerNoize.h"

namespace game {

namespace {
template <class T>
T* OnObjectOrChild(engine::GameObject& from) {
  if (T* own = from.GetComponent<T>()) return own;
  return from.GetComponentInChildren<T>();
}
}  // namespace

void MonoHelper::Init(engine::GameObject& from) {
  _collider = engine::Ref<engine::Collider>(from.GetComponent<engine::Collider>());
  _animator = engine::Ref<engine::Animator>(OnObjectOrChild<engine::Animator>(from));
  _audioSource = engine::Ref<engine::AudioSource>(OnObjectOrChild<engine::AudioSource>(from));
  // Cleared so that a second Init does not list the sources twice. Children are not searched here:
  // if the only source sits on a child, _audioSource finds it but this list stays empty, and
  // PlayAudios is silent.
  _audioSources.clear();
  for (engine::AudioSource* source : from.GetComponents<engine::AudioSource>()) _audioSources.emplace_back(source);
  _animation = engine::Ref<engine::Animation>(OnObjectOrChild<engine::Animation>(from));
  if (engine::Animation* animation = _animation.get()) animation->playAutomatically = false;
}

engine::Routine MonoHelper::Delay(std::function<void()> action, float time) {
  co_await engine::Wait(time);
  // Calling an empty std::function would throw, so a missing action just ends the routine after
  // the wait.
  if (action) action();
}

void MonoHelper::PlayAudio(std::shared_ptr<const engine::AudioClip> audioClip) {
  engine::AudioSource* source = _audioSource.get();
  if (!source) return;
  // The clip stays on the source, so a later call without one plays it again unless it was
  // replaced in between.
  if (audioClip) source->SetClip(std::move(audioClip));
  source->Play();
}

void MonoHelper::PlayOneShotAudio(std::shared_ptr<const engine::AudioClip> audioClip) {
  engine::AudioSource* source = _audioSource.get();
  if (!source || !audioClip) return;
  source->PlayOneShot(std::move(audioClip));
}

void MonoHelper::PlayAudios() {
  for (auto& source : _audioSources)
    if (source) source->Play();
}

void MonoHelper::StopAudio() {
  if (engine::AudioSource* source = _audioSource.get()) source->Stop();
}

void MonoHelper::StopAudios() {
  for (auto& source : _audioSources)
    if (source) source->Stop();
}

void MonoHelper::ColliderEnable(bool enabel) {
  if (engine::Collider* collider = _collider.get()) collider->SetEnabled(enabel);
}

void MonoHelper::PlayAnimation(std::shared_ptr<const engine::AnimationClip> animationClip) {
  engine::Animation* animation = _animation.get();
  if (!animation) return;
  if (animationClip) animation->SetClip(std::move(animationClip));
  animation->Play();
}

void MonoHelper::PlayAnimation(std::string_view triggerName) {
  if (engine::Animator* animator = _animator.get()) animator->SetTrigger(triggerName);
}

void MonoHelper::PlayAnimation(std::string_view triggerName, bool triggerActive) {
  // Sets a bool rather than a trigger, so the caller passes false to take it back.
  if (engine::Animator* animator = _animator.get()) animator->SetBool(triggerName, triggerActive);
}

void MonoHelper::MakeNoize() { PlayerNoize::MakeNoize(true); }

}  // namespace game
