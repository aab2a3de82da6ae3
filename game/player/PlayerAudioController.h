#pragma once
// The player's voice, breathing and heartbeat, and the level's music switches. Voice lines come
// from banks that rest between lines; breathing starts only after a while of sprinting; the
// heartbeat plays while hidden.
#include <memory>

#include "engine/core/Component.h"
#include "game/audio/AudioVoices.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class PlayerAudioController : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  void Awake() override;

  // Voices: a bank plays when it is not resting and the voice source is silent, or at once if it
  // resets its rest on every shot.
  void Play(AudioVoices& voices);
  void Play(const Clip& clip);
  void PlayOneShot(const Clip& clip);
  // Cuts the current line and plays from the bank at once.
  void PriorityPlay(AudioVoices& voices);
  void Stop();
  void PickUpVoice() { Play(_pickUpVoices); }
  void LockedVoice() { Play(_lockedVoices); }
  void StuckVoice() { Play(_stuckVoices); }

  void PlayBreath(float delay);
  void StopBreath();
  void PlayHeart();
  void StopHeart();
  bool Breathing() const { return _breathing; }

  // The level's music, looped on the audio service's music source.
  static constexpr float kGameMusicVolume = 0.1f;
  void PlayGameMusic();
  void StopGameMusic();
  void ChangeGameMusic(Clip clip);
  void ResetGameMusic();
  void GlobalThemeChange(Clip clip);
  // Local music on its own source, faded in to `volume` at `speed` volume per second.
  void PlayMusicFaded(Clip clip, float speed, float volume);
  void StopMusicFaded(float speed);

  AudioVoices& PickUpVoices() { return _pickUpVoices; }
  AudioVoices& LockedVoices() { return _lockedVoices; }
  AudioVoices& StuckVoices() { return _stuckVoices; }
  const Clip& CurrentGameMusic() const { return _gameMusic; }

  // Scene references: the voice source is the object's own unless set.
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::AudioSource> _audioSource2;
  engine::Ref<engine::AudioSource> _audioSourceMusic;
  engine::Ref<engine::AudioSource> _audioSource3;
  Clip _gameDefauldMusic, _gameMusic;
  Clip _breathSound, _heartSound;
  AudioVoices _pickUpVoices, _lockedVoices, _stuckVoices;

 private:
  engine::Routine BreathAfter(float delay);
  engine::Routine Fade(float speed, float volume, bool stopAtEnd);

  engine::RoutineHandle _voiceRoutine;
  engine::RoutineHandle _fadeRoutine;
  engine::RoutineHandle breatDelay;
  bool _breathing = false;
};

}  // namespace game
