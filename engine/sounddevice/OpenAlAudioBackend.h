#pragma once
// Sound through the machine's device with OpenAL Soft: one AL source per voice, positional for 3D
// voices, the listener where the camera's listener is. Clips are uploaded once and shared by every
// voice that plays them. A clip without samples (loaded without decoding, or a silent placeholder)
// cannot be heard; its voice keeps the timing of the silent back end, so nothing waits forever.
#include <memory>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlAudioBackend final : public AudioBackend {
 public:
  // Opens the named device (null: the default one). Null when there is no device to open.
  static std::unique_ptr<OpenAlAudioBackend> Open(const char* deviceName = nullptr);
  ~OpenAlAudioBackend() override;

  const char* name() const override { return "openal"; }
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

  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<const AudioClip> clip;
    bool audible = false;  // the clip has samples on the device
    bool loop = false;
    float pitch = 1.0f;
    // Timing of a voice that cannot be heard, and the start offset of one that can.
    VoiceState quietState = VoiceState::Stopped;
    double time = 0.0;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> owner;
    unsigned id = 0;
  };
  OpenAlAudioBackend() = default;
  Voice* Find(AudioVoice voice);
  const Voice* Find(AudioVoice voice) const;
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  void ReleaseUnusedBuffers();

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::unordered_map<AudioVoice, Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  AudioVoice next_ = 1;
  int framesSinceSweep_ = 0;
};

// The device back end when the machine has a sound device, else the silent one with one warning.
std::unique_ptr<AudioBackend> OpenSoundDevice(const char* deviceName = nullptr);

}  // namespace engine
