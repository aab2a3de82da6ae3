#pragma once
// What the sound model asks of a device: voices that play a clip with a gain, a pitch, looping
// and a place in the world, and a listener that hears them. A device back end plays in its own
// (real-time) clock; the silent one counts the time it is given in Advance.
//
// A voice starts stopped at time 0. Play starts it from its time, or resumes it when paused;
// Stop halts it and rewinds it to 0; a voice that reaches the end of a non-looping clip stops
// by itself (and rewinds). Pitch 1 plays at the clip's own rate.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

using AudioVoice = std::uint32_t;  // 0 is never a voice
enum class VoiceState { Stopped, Playing, Paused };

// How a voice sits in the world: 2D sounds (blend 0) ignore position; 3D ones (blend 1) are
// heard at full volume up to minDistance, fading to maxDistance. Metres.
struct VoiceSpatial {
  Vector3 position{0.0f};
  float spatialBlend = 0.0f;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;

  virtual AudioVoice CreateVoice() = 0;
  // Unknown voices are ignored by every call below.
  virtual void DestroyVoice(AudioVoice voice) = 0;
  // Changing the clip stops the voice.
  virtual void SetClip(AudioVoice voice, std::shared_ptr<const AudioClip> clip) = 0;
  virtual void SetGain(AudioVoice voice, float linearGain) = 0;
  virtual void SetPitch(AudioVoice voice, float pitch) = 0;
  virtual void SetLoop(AudioVoice voice, bool loop) = 0;
  virtual void SetSpatial(AudioVoice voice, const VoiceSpatial& spatial) = 0;

  virtual void Play(AudioVoice voice) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual void Pause(AudioVoice voice) = 0;
  virtual VoiceState State(AudioVoice voice) const = 0;
  // Seconds into the clip.
  virtual float Time(AudioVoice voice) const = 0;
  virtual void SetTime(AudioVoice voice, float seconds) = 0;

  virtual void SetListener(const Vector3& position, const Quaternion& rotation, float gain) = 0;

  // Real seconds since the last call (unscaled frame time); once per frame.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace engine
