#pragma once
// The Butcher's sound: voices drawn from voice sets that rest between lines, footsteps
// alternating between two sets, blows and pull-out sounds. Two sources on the enemy's object:
// the voice source and the footstep source.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/audio/AudioVoices.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class EnemyAudioController : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Seconds between asking for the chase voice and trying it.
  static constexpr float kDetectVoiceDelay = 3.0f;

  // Without sources set by the scene, the first audio source of the object speaks and the
  // second one walks.
  void Awake() override;
  // Deactivating the object ends the chase voice's wait: the next chase may ask again.
  void OnDisable() override { _detectDelayUse = false; }

  // One-shot on the voice source.
  void Play(const Clip& clip);
  // Nothing while the set rests or the voice source is busy; else starts the set's line.
  void Play(AudioVoices& voices);
  // Cuts off whatever the voice source says and plays from `voices` at once.
  void PriorityPlay(AudioVoices& voices);
  void DetectPlayerVoice();
  void GetOutPlayer();
  void HitSound();
  void FootStepWalk();
  void FootStepRun();
  void ChangeAudioSourceVolume(float volume);
  void MuteVoice();
  void UnMuteVoice();
  void Stop();

  void SetSources(engine::AudioSource* voice, engine::AudioSource* footSteps);
  engine::AudioSource* VoiceSource() const { return _audioSource.get(); }
  engine::AudioSource* FootStepsSource() const { return _footStepsSource.get(); }
  int LastFootStep() const { return _lastFootStep; }
  bool DetectDelayUse() const { return _detectDelayUse; }

  // Scene data.
  std::vector<Clip> _footSteps;  // the first two are the alternate pair, the rest the main set
  std::vector<Clip> _hitSound;
  AudioVoices _intoTrapVoice;
  AudioVoices _detectPlayerVoices;
  AudioVoices _attackPlayerVoices;
  std::vector<Clip> _getOutClips;

 private:
  engine::Routine DetectVoiceLater();
  void PlayFootStep(int index);

  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::AudioSource> _footStepsSource;
  int _lastFootStep = 0;
  engine::RoutineHandle _voiceRoutine;
  bool _detectDelayUse = false;
};

}  // namespace game
