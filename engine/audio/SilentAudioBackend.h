#pragma once
// The back end without a device: nothing is heard, but every voice keeps the timing a device
// would give it (a voice plays for its clip's length over its pitch, loops until stopped), so
// logic that waits for a sound to end behaves the same in tests, headless runs and the game.
// It also keeps a short history of what was started, for tests and the state dump.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
 public:
  struct Started {
    AudioVoice voice;
    std::string clip;
    float gain;
  };
  static constexpr std::size_t kHistoryCapacity = 256;

  const char* name() const override { return "silent"; }

  AudioVoice CreateVoice() override;
  void DestroyVoice(AudioVoice voice) override;
  void SetClip(AudioVoice voice, std::shared_ptr<const AudioClip> clip) override;
  void SetGain(AudioVoice voice, float linearGain) override;
  void SetPitch(AudioVoice voice, float pitch) override;
  void SetLoop(AudioVoice voice, bool loop) override;
  void SetSpatial(AudioVoice voice, const VoiceSpatial& spatial) override;
  void Play(AudioVoice voice) override;
  void Stop(AudioVoice voice) override;
  void Pause(AudioVoice voice) override;
  VoiceState State(AudioVoice voice) const override;
  float Time(AudioVoice voice) const override;
  void SetTime(AudioVoice voice, float seconds) override;
  void SetListener(const Vector3& position, const Quaternion& rotation, float gain) override;
  void Advance(float realSeconds) override;

  // Inspection.
  std::size_t voiceCount() const { return voices_.size(); }
  std::size_t playingCount() const;
  float Gain(AudioVoice voice) const;
  bool Loops(AudioVoice voice) const;
  VoiceSpatial Spatial(AudioVoice voice) const;
  // Starts from the top (resuming after a pause is not a start), the latest kHistoryCapacity
  // oldest first; the counts cover the back end's whole life.
  const std::deque<Started>& started() const { return started_; }
  std::size_t startCount() const { return startCount_; }
  std::size_t StartCount(const std::string& clipName) const;
  const Vector3& listenerPosition() const { return listenerPosition_; }
  float listenerGain() const { return listenerGain_; }

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    VoiceSpatial spatial;
    VoiceState state = VoiceState::Stopped;
    double time = 0.0;
  };
  Voice* Find(AudioVoice voice);
  const Voice* Find(AudioVoice voice) const;

  std::unordered_map<AudioVoice, Voice> voices_;
  AudioVoice next_ = 1;
  std::deque<Started> started_;
  std::size_t startCount_ = 0;
  std::unordered_map<std::string, std::size_t> startsByClip_;
  Vector3 listenerPosition_{0.0f};
  Quaternion listenerRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  float listenerGain_ = 1.0f;
};

}  // namespace engine
