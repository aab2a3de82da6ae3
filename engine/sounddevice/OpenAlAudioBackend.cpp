/*
 * Plays voices through OpenAL, with a second, silent path for voices that have no sound on the
 * device. The `audible` flag picks the path: an audible voice takes its state and position from
 * its AL source, a quiet one from quietState and time, which Advance moves on. SetClip makes that
 * choice, and Play and SetTime do nothing until a clip is set. Voices own their clips while the
 * shared buffers only watch them, so a periodic sweep can delete the buffers whose clip is gone.
 */
#include "engine/sounddevice/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Our world looks along +Z with +X to the right; OpenAL's along -Z with +X to the right.
Vector3 ToAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const char* deviceName) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  // The AL calls below and in the other methods act on the current context, so a context that
  // cannot be made current is given up together with its device.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> b(new OpenAlAudioBackend());
  b->device_ = device;
  b->context_ = context;
  // 3D voices fade linearly from their min to their max distance, and no further.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  const char* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  Log::Info(std::string("sound device: ") + (name ? name : "default"));
  return b;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // Sources go first because AL refuses to delete a buffer still attached to one. The context is
  // then released as current before it is destroyed, and the device closes last.
  for (auto& [id, v] : voices_) alDeleteSources(1, &v.source);
  for (auto& [clip, buf] : buffers_) alDeleteBuffers(1, &buf.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(AudioVoice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(AudioVoice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

AudioVoice OpenAlAudioBackend::CreateVoice() {
  Voice v;
  // Clears any older error, so that the check below speaks of alGenSources alone.
  alGetError();
  alGenSources(1, &v.source);
  if (alGetError() != AL_NO_ERROR) {
    // Out of device voices: a voice that keeps time without sound is better than none.
    v.source = 0;
  } else {
    // A relative position of zero puts the source at the listener, so the voice is heard without
    // direction until SetSpatial places it.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  }
  // Ids count up from 1 and are not reused after DestroyVoice, so a stale id finds no voice and
  // its calls do nothing.
  const AudioVoice id = next_++;
  voices_.emplace(id, v);
  return id;
}

void OpenAlAudioBackend::DestroyVoice(AudioVoice voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.source) {
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
  }
  voices_.erase(it);
}

// Answers the clip's buffer, uploading it on first use, or 0 when the clip is neither mono nor
// stereo or AL rejects the data.
unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end() && !it->second.owner.expired()) return it->second.id;
  // The key is a bare address, which a new clip can inherit from a dead one. An expired owner
  // shows that the buffer holds the dead clip's sound, so it is replaced.
  if (it != buffers_.end()) {
    alDeleteBuffers(1, &it->second.id);
    buffers_.erase(it);
  }
  if (clip->channels() != 1 && clip->channels() != 2) return 0;
  ALuint id = 0;
  alGetError();
  alGenBuffers(1, &id);
  const auto& s = clip->samples();
  alBufferData(id, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, s.data(),
               static_cast<ALsizei>(s.size() * sizeof(std::int16_t)), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    Log::Warning("sound device: cannot load " + clip->name());
    return 0;
  }
  buffers_[clip.get()] = {clip, id};
  return id;
}

void OpenAlAudioBackend::SetClip(AudioVoice voice, std::shared_ptr<const AudioClip> clip) {
  Voice* v = Find(voice);
  if (!v) return;
  // The order matters: AL changes the buffer of a stopped source only, and the old buffer must be
  // detached before the voice lets go of its clip, since an expired clip's buffer may be deleted.
  // Stop also resets the position to 0.
  Stop(voice);
  if (v->source) alSourcei(v->source, AL_BUFFER, 0);
  v->clip = std::move(clip);
  v->audible = false;
  if (v->source && v->clip && v->clip->hasSamples()) {
    // With buffer 0 the voice stays quiet and goes on with timing alone.
    if (const unsigned buffer = BufferFor(v->clip)) {
      alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
      v->audible = true;
    }
  }
}

void OpenAlAudioBackend::SetGain(AudioVoice voice, float linearGain) {
  if (Voice* v = Find(voice); v && v->source) alSourcef(v->source, AL_GAIN, std::max(linearGain, 0.0f));
}

void OpenAlAudioBackend::SetPitch(AudioVoice voice, float pitch) {
  Voice* v = Find(voice);
  if (!v) return;
  // Stored as given, because Advance applies its own lower limit of 0 to quiet voices.
  v->pitch = pitch;
  // AL takes only positive pitches; a zero pitch holds the sound, as it would hold its timing.
  if (v->source) alSourcef(v->source, AL_PITCH, std::max(pitch, 1.0e-3f));
}

void OpenAlAudioBackend::SetLoop(AudioVoice voice, bool loop) {
  Voice* v = Find(voice);
  if (!v) return;
  v->loop = loop;
  if (v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::SetSpatial(AudioVoice voice, const VoiceSpatial& spatial) {
  Voice* v = Find(voice);
  if (!v || !v->source) return;
  // The blend acts as a switch, not a mix: 0.49 plays at the listener, 0.5 is fully positional.
  if (spatial.spatialBlend < 0.5f) {
    alSourcei(v->source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v->source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return;
  }
  const Vector3 p = ToAl(spatial.position);
  alSourcei(v->source, AL_SOURCE_RELATIVE, AL_FALSE);
  alSource3f(v->source, AL_POSITION, p.x, p.y, p.z);
  alSourcef(v->source, AL_REFERENCE_DISTANCE, std::max(spatial.minDistance, 0.01f));
  // A minimum and maximum of 5 become 5 and 5.01, which leaves the linear fade a span to work
  // over.
  alSourcef(v->source, AL_MAX_DISTANCE, std::max(spatial.maxDistance, spatial.minDistance + 0.01f));
  // With a factor of 1 the fade reaches silence exactly at the maximum: between 1 and 11, a source
  // at distance 6 plays at half gain.
  alSourcef(v->source, AL_ROLLOFF_FACTOR, 1.0f);
}

void OpenAlAudioBackend::Play(AudioVoice voice) {
  Voice* v = Find(voice);
  if (!v || !v->clip) return;
  if (!v->audible) {
    v->quietState = VoiceState::Playing;
    return;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  // alSourcePlay would restart a playing source from the beginning.
  if (state == AL_PLAYING) return;
  alSourcePlay(v->source);
  // A paused source resumes where it was; a stopped one starts at the offset left by SetTime. The
  // offset is used once: after SetTime(2.5) the first Play starts at 2.5 seconds, and a Play after
  // the sound has ended starts at 0.
  if (state != AL_PAUSED && v->time > 0.0) alSourcef(v->source, AL_SEC_OFFSET, static_cast<float>(v->time));
  v->time = 0.0;
}

void OpenAlAudioBackend::Stop(AudioVoice voice) {
  Voice* v = Find(voice);
  if (!v) return;
  v->quietState = VoiceState::Stopped;
  v->time = 0.0;
  if (v->source) alSourceStop(v->source);
}

void OpenAlAudioBackend::Pause(AudioVoice voice) {
  Voice* v = Find(voice);
  if (!v) return;
  if (!v->audible) {
    // Only a playing voice can pause; a stopped one stays stopped, as with an AL source below.
    if (v->quietState == VoiceState::Playing) v->quietState = VoiceState::Paused;
    return;
  }
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) alSourcePause(v->source);
}

VoiceState OpenAlAudioBackend::State(AudioVoice voice) const {
  const Voice* v = Find(voice);
  if (!v) return VoiceState::Stopped;
  if (!v->audible) return v->quietState;
  ALint state = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &state);
  // A source that has not been played yet is in AL's initial state, which counts as stopped here.
  return state == AL_PLAYING ? VoiceState::Playing : state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

float OpenAlAudioBackend::Time(AudioVoice voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0.0f;
  // For a stopped audible voice this is the start offset waiting for Play.
  if (!v->audible || State(voice) == VoiceState::Stopped) return static_cast<float>(v->time);
  ALfloat seconds = 0.0f;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioBackend::SetTime(AudioVoice voice, float seconds) {
  Voice* v = Find(voice);
  if (!v || !v->clip) return;
  const float t = std::clamp(seconds, 0.0f, v->clip->length());
  // A playing or paused source jumps at once. Otherwise the value is stored, as the next start
  // offset of an audible voice or as the running clock of a quiet one.
  if (v->audible && State(voice) != VoiceState::Stopped)
    alSourcef(v->source, AL_SEC_OFFSET, t);
  else
    v->time = t;
}

void OpenAlAudioBackend::SetListener(const Vector3& position, const Quaternion& rotation, float gain) {
  const Vector3 p = ToAl(position);
  // Directions are mirrored like positions: an unrotated forward of (0, 0, 1) becomes (0, 0, -1),
  // the way AL looks.
  const Vector3 at = ToAl(rotation * Vec3::forward), up = ToAl(rotation * Vec3::up);
  const ALfloat orientation[6] = {at.x, at.y, at.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, std::max(gain, 0.0f));
}

// Moves the clock of quiet playing voices; the device keeps time for audible ones. At pitch 2,
// half a second of real time adds one second.
void OpenAlAudioBackend::Advance(float realSeconds) {
  for (auto& [id, v] : voices_) {
    if (v.audible || v.quietState != VoiceState::Playing || !v.clip) continue;
    v.time += static_cast<double>(realSeconds) * std::max(v.pitch, 0.0f);
    const double length = v.clip->length();
    if (v.time < length) continue;
    if (v.loop && length > 0.0) {
      // The overshoot is carried into the next round: 2.5 seconds in a clip of 2 becomes 0.5. A
      // clip of length zero stops even when looping, since there is nothing to wrap around.
      v.time = std::fmod(v.time, length);
    } else {
      v.quietState = VoiceState::Stopped;
      v.time = 0.0;
    }
  }
  // The sweep runs once per 600 calls of Advance, whatever time they cover.
  if (++framesSinceSweep_ >= 600) ReleaseUnusedBuffers();
}

void OpenAlAudioBackend::ReleaseUnusedBuffers() {
  framesSinceSweep_ = 0;
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // An expired owner also means that no voice holds the clip, so no source has this buffer
    // attached.
    if (it->second.owner.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::unique_ptr<AudioBackend> OpenSoundDevice(const char* deviceName) {
  if (auto device = OpenAlAudioBackend::Open(deviceName)) return device;
  Log::Warning("No sound device; playing silently");
  return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
