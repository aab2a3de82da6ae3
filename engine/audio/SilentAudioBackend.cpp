/*
 * Simulates playback by keeping a clip, a state and a time in seconds for each voice id and moving
 * the playing ones on in Advance. Unknown ids are tolerated throughout: setters do nothing and
 * queries answer a stopped, silent default. A voice can only be Playing while it has a clip, which
 * Play and SetClip ensure and Advance relies on.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

SilentAudioBackend::Voice* SilentAudioBackend::Find(AudioVoice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(AudioVoice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

AudioVoice SilentAudioBackend::CreateVoice() {
  const AudioVoice id = next_++;
  // Skips 0 when the counter wraps, so 0 is never handed out as a voice id.
  if (next_ == 0) next_ = 1;
  voices_.emplace(id, Voice{});
  return id;
}

void SilentAudioBackend::DestroyVoice(AudioVoice voice) { voices_.erase(voice); }

void SilentAudioBackend::SetClip(AudioVoice voice, std::shared_ptr<const AudioClip> clip) {
  if (Voice* v = Find(voice)) {
    v->clip = std::move(clip);
    // A new clip, or none, must stop the voice: the old time may lie past the new length, and
    // Advance reads the clip of a playing voice without a null check.
    v->state = VoiceState::Stopped;
    v->time = 0.0;
  }
}

void SilentAudioBackend::SetGain(AudioVoice voice, float linearGain) {
  if (Voice* v = Find(voice)) v->gain = std::max(0.0f, linearGain);
}

void SilentAudioBackend::SetPitch(AudioVoice voice, float pitch) {
  // There is no backward play: a negative pitch becomes 0, which holds the voice at its present
  // time while it stays Playing.
  if (Voice* v = Find(voice)) v->pitch = std::max(0.0f, pitch);
}

void SilentAudioBackend::SetLoop(AudioVoice voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

void SilentAudioBackend::SetSpatial(AudioVoice voice, const VoiceSpatial& spatial) {
  if (Voice* v = Find(voice)) v->spatial = spatial;
}

void SilentAudioBackend::Play(AudioVoice voice) {
  Voice* v = Find(voice);
  if (!v || !v->clip) return;
  // Resuming returns early, so it keeps the time and leaves the counts and the history alone.
  if (v->state == VoiceState::Paused) {
    v->state = VoiceState::Playing;
    return;
  }
  // A stopped voice keeps its time here, so SetTime before Play chooses where the sound begins.
  if (v->state == VoiceState::Playing) v->time = 0.0;  // playing again starts over
  v->state = VoiceState::Playing;
  ++startCount_;
  ++startsByClip_[v->clip->name()];
  started_.push_back({voice, v->clip->name(), v->gain});
  if (started_.size() > kHistoryCapacity) started_.pop_front();
}

void SilentAudioBackend::Stop(AudioVoice voice) {
  if (Voice* v = Find(voice)) {
    v->state = VoiceState::Stopped;
    v->time = 0.0;
  }
}

void SilentAudioBackend::Pause(AudioVoice voice) {
  // Only a playing voice may pause; if a stopped one could, its next Play would pass for a resume
  // and go uncounted.
  if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

VoiceState SilentAudioBackend::State(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v ? v->state : VoiceState::Stopped;
}

float SilentAudioBackend::Time(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v ? static_cast<float>(v->time) : 0.0f;
}

void SilentAudioBackend::SetTime(AudioVoice voice, float seconds) {
  if (Voice* v = Find(voice)) {
    // Without a clip the length is 0, so any requested time ends up as 0.
    const double len = v->clip ? v->clip->length() : 0.0;
    v->time = std::clamp(static_cast<double>(seconds), 0.0, len);
  }
}

void SilentAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation, float gain) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
  listenerGain_ = gain;
}

void SilentAudioBackend::Advance(float realSeconds) {
  if (realSeconds <= 0.0f) return;
  for (auto& [id, v] : voices_) {
    if (v.state != VoiceState::Playing) continue;
    const double len = v.clip->length();
    // Pitch scales the clock: a 1 s clip at pitch 2 is over after 0.5 s of real time.
    v.time += static_cast<double>(realSeconds) * v.pitch;
    // Frame steps summed in floats fall a hair short of a clip's end; that close counts as the end.
    if (v.time + 1.0e-5 < len) continue;
    // The overshoot is kept so that loops don't drift: a 1 s clip at 0.98 s, moved on by 0.05 s,
    // continues at 0.03 s. A clip of zero length can't wrap (fmod by 0 gives NaN), so it stops
    // even when looping.
    if (v.loop && len > 0.0) {
      v.time = std::fmod(v.time, len);
    } else {
      v.state = VoiceState::Stopped;
      v.time = 0.0;
    }
  }
}

std::size_t SilentAudioBackend::playingCount() const {
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const auto& p) { return p.second.state == VoiceState::Playing; }));
}

float SilentAudioBackend::Gain(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v ? v->gain : 0.0f;
}

bool SilentAudioBackend::Loops(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v && v->loop;
}

VoiceSpatial SilentAudioBackend::Spatial(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v ? v->spatial : VoiceSpatial{};
}

std::size_t SilentAudioBackend::StartCount(const std::string& clipName) const {
  auto it = startsByClip_.find(clipName);
  return it == startsByClip_.end() ? 0 : it->second;
}

}  // namespace engine
