#pragma once
// A sound source on an object: its clip, played and stopped on request, plus any number of
// one-shots layered over it. It sounds only while active and enabled (disabling it stops it);
// its position follows its transform. Volumes above 1 are passed on as they are.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Changing the clip stops the source's own playback (one-shots play on).
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  float volume = 1.0f;
  float pitch = 1.0f;  // playback rate; 0 holds the sound, negative is taken as 0
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // play the clip each time the source becomes active and enabled
  bool ignoreListenerPause = false;
  // Null: heard through the audio system's default output, if it has one.
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  float spatialBlend = 0.0f;  // 0 2D, 1 3D
  float minDistance = 1.0f;
  float maxDistance = 500.0f;

  // Plays the clip from its start (or from the time set while stopped); already playing, it
  // starts over. Nothing without a clip, or on an inactive or disabled source (with a warning).
  void Play();
  // Plays `clip` once over whatever sounds, at volume × volumeScale, without changing the clip.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // True while the clip or any one-shot still sounds (a paused source is not playing; one held by
  // the listener's pause is).
  bool isPlaying() const;
  int oneShotCount() const;
  // Seconds into the clip; setting it while stopped makes the next Play start there.
  float time() const;
  void SetTime(float seconds);

  // volume × mute × the gain of the mixer chain it is heard through.
  float EffectiveGain() const;

  void OnEnable() override;
  void OnDisable() override;

  // Called by the AudioSystem once per frame and when the listener's pause changes.
  void Refresh(AudioBackend& backend);
  void ReapOneShots(AudioBackend& backend);
  void ApplyListenerPause(AudioBackend& backend, bool paused);

 private:
  struct OneShot {
    AudioVoice voice;
    float volumeScale;
  };
  AudioBackend* Backend();
  bool EnsureVoice(AudioBackend& backend);
  void Push(AudioBackend& backend, AudioVoice voice, float volumeScale);
  void ReleaseVoices();
  bool IsSounding(const AudioBackend& backend, AudioVoice voice) const;

  std::shared_ptr<const AudioClip> clip_;
  AudioVoice voice_ = 0;
  std::vector<OneShot> oneShots_;
  std::uint64_t backendSerial_ = 0;  // which back end the voices belong to
  float pendingTime_ = 0.0f;
  bool pausedSelf_ = false;
  bool heldByListener_ = false;
};

}  // namespace engine
