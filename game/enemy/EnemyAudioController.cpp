/*
 * Plays the enemy's sounds on two sources: speech on one, footsteps on the other, blows on both.
 * Lines from a voice set give way while the set rests or the voice source is busy, and
 * PriorityPlay removes both obstacles first. The chase voice waits behind a flag, so repeated
 * requests start one wait. A missing source silences its sounds without an error.
 */
#include "game/enemy/EnemyAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

namespace game {

void EnemyAudioController::Awake() {
  const std::vector<engine::AudioSource*> sources = GetComponents<engine::AudioSource>();
  // Only empty slots are filled. With a single source on the object, the footstep slot stays
  // empty.
  if (!_audioSource && !sources.empty()) _audioSource = engine::Ref<engine::AudioSource>(sources[0]);
  if (!_footStepsSource && sources.size() > 1) _footStepsSource = engine::Ref<engine::AudioSource>(sources[1]);
}

void EnemyAudioController::SetSources(engine::AudioSource* voice, engine::AudioSource* footSteps) {
  _audioSource = engine::Ref<engine::AudioSource>(voice);
  _footStepsSource = engine::Ref<engine::AudioSource>(footSteps);
}

void EnemyAudioController::Play(const Clip& clip) {
  if (!_audioSource || !clip) return;
  _audioSource->PlayOneShot(clip);
  // His one-off lines ("Get out!") are captioned like the banks' lines.
  AudioVoices::OnLineStarted().Invoke(*clip, *_audioSource);
}

void EnemyAudioController::Play(AudioVoices& voices) {
  if (!_audioSource || voices.InDelay() || _audioSource->isPlaying()) return;
  _voiceRoutine = StartRoutine(voices.Play(*_audioSource));
}

void EnemyAudioController::PriorityPlay(AudioVoices& voices) {
  // Both steps are needed: Play(voices) refuses while the source is playing and also while the set
  // rests.
  if (_audioSource) _audioSource->Stop();
  voices.ResetDelay();
  Play(voices);
}

void EnemyAudioController::DetectPlayerVoice() {
  // The chase asks again every frame; the flag turns those requests into one routine.
  if (_detectDelayUse) return;
  _detectDelayUse = true;
  StartRoutine(DetectVoiceLater());
}

engine::Routine EnemyAudioController::DetectVoiceLater() {
  co_await engine::Wait(kDetectVoiceDelay);
  Play(_detectPlayerVoices);
  // Cleared whether or not Play found the source free, so a dropped line can be asked for again.
  _detectDelayUse = false;
}

void EnemyAudioController::GetOutPlayer() {
  if (_getOutClips.empty()) return;
  Play(_getOutClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_getOutClips.size())))]);
}

void EnemyAudioController::HitSound() {
  if (_hitSound.empty()) return;
  const Clip& clip = _hitSound[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_hitSound.size())))];
  if (_footStepsSource) _footStepsSource->PlayOneShot(clip);
  if (_audioSource) _audioSource->PlayOneShot(clip);
}

void EnemyAudioController::FootStepWalk() {
  // With five clips, a last step of 3 leads to a draw of 0 or 1, and a last step of 1 to a draw of
  // 2, 3 or 4. With one or two clips there is no main set, and the draw covers what exists.
  const int count = static_cast<int>(_footSteps.size());
  if (count == 0) return;
  // After a main-set step comes one of the pair, after a pair step one of the main set.
  int index = _lastFootStep > 1 || count <= 2 ? engine::Random::Range(0, std::min(count, 2))
                                              : engine::Random::Range(2, count);
  _lastFootStep = index;
  PlayFootStep(index);
}

void EnemyAudioController::FootStepRun() {
  const int count = static_cast<int>(_footSteps.size());
  if (count == 0) return;
  // Running uses the pair alone and leaves _lastFootStep as it was, so the walking alternation
  // resumes where it stopped.
  PlayFootStep(engine::Random::Range(0, std::min(count, 2)));
}

void EnemyAudioController::PlayFootStep(int index) {
  if (_footStepsSource) _footStepsSource->PlayOneShot(_footSteps[static_cast<std::size_t>(index)]);
}

void EnemyAudioController::ChangeAudioSourceVolume(float volume) {
  if (_audioSource) _audioSource->volume = volume;
  if (_footStepsSource) _footStepsSource->volume = volume;
}

void EnemyAudioController::MuteVoice() {
  if (_audioSource) _audioSource->SetEnabled(false);
}

void EnemyAudioController::UnMuteVoice() {
  if (_audioSource) _audioSource->SetEnabled(true);
}

void EnemyAudioController::Stop() {
  if (_audioSource) _audioSource->Stop();
}

}  // namespace game
