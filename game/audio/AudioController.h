#pragma once
// The game's sound service for the whole run: one source for music and one for interface and
// event sounds, the music and sound on/off options and their volumes. Music goes through the
// "Mixers/Music" mixer; every other sound of the game goes through "Mixers/Effects" (the audio
// system's default output), so switching an option off silences everything it names.
//
// Each mixer's exposed on/off parameter ("MusicVolume", "SoundsVolume") sits on its group: 0 dB
// while on, the floor while off. Its volume ("MusicLevel", "SoundsLevel") sits on the mixer's
// master group and follows the stored volume, 0…20 (20 is full volume).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/core/CrossSceneSingelton.h"

namespace game {

class AudioController : public CrossSceneSingelton<AudioController> {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  static constexpr float kMaxVolume = 20.0f;
  static constexpr const char* kMusicMixerPath = "Mixers/Music";
  static constexpr const char* kEffectsMixerPath = "Mixers/Effects";

  void Awake() override;

  // Both volumes are stored again (20 when absent), so both keys exist after the first start.
  void Init();

  bool MusicEnable() const;
  void SetMusicEnableValue(bool enable);
  bool SoundsEnable() const;
  void SetSoundsEnableValue(bool enable);

  // Store the option and open or close the mixer's group.
  void SetMusicEnable(bool value);
  void SetSoundsEnable(bool value);

  // 0…20. Heard at once; stored only with `save` (a slider being dragged stores on release).
  float MusicVolume() const;
  float SoundsVolume() const;
  void SetMusicVolume(float value, bool save);
  void SetSoundsVolume(float value, bool save);

  void PlayMusic(Clip clip, bool loop, float volume);
  void StopMusic();
  // Once, over whatever the sound source already plays.
  void PlaySound(Clip clip);

  engine::AudioSource* musicSource() const { return _musicSource.get(); }
  engine::AudioSource* soundSource() const { return _soundSource.get(); }
  const std::shared_ptr<engine::AudioMixer>& musicMixer() const { return _musicMixer; }
  const std::shared_ptr<engine::AudioMixer>& soundsMixer() const { return _soundsMixer; }
  // The groups that music and effects sources are routed to.
  std::shared_ptr<engine::AudioMixerGroup> MusicGroup() const;
  std::shared_ptr<engine::AudioMixerGroup> EffectsGroup() const;

 private:
  void ApplyOptions();
  static float LevelDecibels(float volume);

  std::shared_ptr<engine::AudioMixer> _musicMixer;
  std::shared_ptr<engine::AudioMixer> _soundsMixer;
  engine::Ref<engine::AudioSource> _musicSource;
  engine::Ref<engine::AudioSource> _soundSource;
  std::string _musicVolumeParam = "MusicVolume";
  std::string _soundsVolumeParam = "SoundsVolume";
  std::string _musicEnableParam = "MusicEnable";
  std::string _soundsEnableParam = "SoundsEnable";
};

}  // namespace game
