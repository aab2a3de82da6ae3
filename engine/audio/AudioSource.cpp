/*
 * Plays one main clip and any number of one-shots, each on a back end voice of its own. The main
 * voice is made at the first Play and reused, while a one-shot's voice is destroyed once it has
 * stopped. Refresh passes the public fields on to the voices, so edits to them are heard from the
 * next refresh. Two separate flags record a pause by the source and one by the listener, and a
 * sound held by both resumes only when both are lifted.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      clip_(other.clip_) {}  // a copy starts silent, with voices of its own

AudioSource::~AudioSource() { ReleaseVoices(); }

// Gives the current back end, or null without an audio system. Call it before using stored voices,
// since it may clear them: their numbers mean nothing to a new back end, so they are dropped
// without being destroyed.
AudioBackend* AudioSource::Backend() {
  AudioSystem* system = AudioSystem::Find();
  if (!system) return nullptr;
  if (backendSerial_ != system->backendSerial()) {
    // The back end was replaced: the old voices went with it.
    voice_ = 0;
    oneShots_.clear();
    backendSerial_ = system->backendSerial();
  }
  return &system->backend();
}

bool AudioSource::EnsureVoice(AudioBackend& backend) {
  if (voice_ == 0) {
    voice_ = backend.CreateVoice();
    // A new voice gets the current clip here; later changes reach it through SetClip.
    backend.SetClip(voice_, clip_);
  }
  return voice_ != 0;
}

void AudioSource::ReleaseVoices() {
  if (voice_ == 0 && oneShots_.empty()) return;
  if (AudioBackend* b = Backend()) {
    // Backend() may just have cleared the voices, so voice_ is tested again.
    if (voice_ != 0) b->DestroyVoice(voice_);
    for (const auto& s : oneShots_) b->DestroyVoice(s.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // The stored start time belonged to the old clip.
  pendingTime_ = 0.0f;
  if (voice_ == 0) return;
  if (AudioBackend* b = Backend(); b && voice_ != 0) b->SetClip(voice_, clip_);
}

// Volume 0.5 through a group with gain 0.1 gives 0.05. A negative volume counts as 0, and the
// group's own output comes before the system's default.
float AudioSource::EffectiveGain() const {
  if (mute) return 0.0f;
  const AudioMixerGroup* output = outputAudioMixerGroup.get();
  if (!output)
    if (const AudioSystem* system = AudioSystem::Find()) output = system->defaultOutput().get();
  const float group = output ? output->effectiveGain() : 1.0f;
  return std::max(0.0f, volume) * group;
}

void AudioSource::Push(AudioBackend& backend, AudioVoice voice, float volumeScale) {
  backend.SetGain(voice, EffectiveGain() * std::max(0.0f, volumeScale));
  backend.SetPitch(voice, std::max(0.0f, pitch));
  VoiceSpatial spatial;
  spatial.position = transform().position();
  spatial.spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
  spatial.minDistance = std::max(0.0f, minDistance);
  // Keeps the far distance from falling below the near one: a minimum of 10 with a maximum of 5 is
  // sent as 10 and 10.
  spatial.maxDistance = std::max(spatial.minDistance, maxDistance);
  backend.SetSpatial(voice, spatial);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source on " + gameObject().name());
    return;
  }
  if (!clip_) return;
  AudioBackend* b = Backend();
  if (!b || !EnsureVoice(*b)) return;
  // Stop rewinds the voice, so it must come before SetTime or it would undo the start time.
  b->Stop(voice_);
  b->SetLoop(voice_, loop);
  Push(*b, voice_, 1.0f);
  b->SetTime(voice_, pendingTime_);
  pendingTime_ = 0.0f;
  pausedSelf_ = false;
  b->Play(voice_);
  AudioSystem* system = AudioSystem::Find();
  heldByListener_ = !ignoreListenerPause && system && system->paused();
  // The voice is started and then paused, because ApplyListenerPause resumes only paused voices;
  // one left stopped would stay silent when the listener's pause ends.
  if (heldByListener_) b->Pause(voice_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was called without a clip on " + gameObject().name());
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source on " + gameObject().name());
    return;
  }
  AudioBackend* b = Backend();
  if (!b) return;
  const AudioVoice v = b->CreateVoice();
  if (v == 0) return;
  b->SetClip(v, std::move(clip));
  b->SetLoop(v, false);
  // The scale is stored with the voice below, so each Refresh applies it again on top of the
  // source's current volume.
  Push(*b, v, volumeScale);
  b->Play(v);
  oneShots_.push_back({v, volumeScale});
  AudioSystem* system = AudioSystem::Find();
  if (!ignoreListenerPause && system && system->paused()) {
    heldByListener_ = true;
    b->Pause(v);
  }
}

void AudioSource::Stop() {
  pendingTime_ = 0.0f;
  pausedSelf_ = false;
  AudioBackend* b = Backend();
  if (!b) return;
  if (voice_ != 0) b->Stop(voice_);
  // One-shot voices are destroyed, while the main voice is only stopped and kept for the next
  // Play.
  for (const auto& s : oneShots_) b->DestroyVoice(s.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  AudioBackend* b = Backend();
  if (!b || pausedSelf_) return;
  pausedSelf_ = true;
  if (voice_ != 0) b->Pause(voice_);
  for (const auto& s : oneShots_) b->Pause(s.voice);
}

void AudioSource::UnPause() {
  AudioBackend* b = Backend();
  if (!b || !pausedSelf_) return;
  pausedSelf_ = false;
  if (heldByListener_) return;  // the listener's pause still holds it
  // Only paused voices are resumed; Play on a stopped one would start a finished sound again.
  if (voice_ != 0 && b->State(voice_) == VoiceState::Paused) b->Play(voice_);
  for (const auto& s : oneShots_)
    if (b->State(s.voice) == VoiceState::Paused) b->Play(s.voice);
}

void AudioSource::ApplyListenerPause(AudioBackend& backend, bool paused) {
  if (ignoreListenerPause) return;
  Backend();  // forget voices of a replaced back end
  // Recorded even when the source has paused itself, so that UnPause knows whether the listener
  // still holds the sound.
  heldByListener_ = paused;
  if (pausedSelf_) return;
  auto apply = [&](AudioVoice v) {
    if (paused && backend.State(v) == VoiceState::Playing) backend.Pause(v);
    if (!paused && backend.State(v) == VoiceState::Paused) backend.Play(v);
  };
  if (voice_ != 0) apply(voice_);
  for (const auto& s : oneShots_) apply(s.voice);
}

// A voice paused only by the listener still counts as sounding; one the source paused itself does
// not.
bool AudioSource::IsSounding(const AudioBackend& backend, AudioVoice voice) const {
  const VoiceState state = backend.State(voice);
  return state == VoiceState::Playing || (state == VoiceState::Paused && heldByListener_ && !pausedSelf_);
}

bool AudioSource::isPlaying() const {
  AudioSystem* system = AudioSystem::Find();
  // A const method cannot call Backend() to clear old voices, so a differing serial is read as
  // nothing playing.
  if (!system || backendSerial_ != system->backendSerial()) return false;
  const AudioBackend& b = system->backend();
  if (voice_ != 0 && IsSounding(b, voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return IsSounding(b, s.voice); });
}

int AudioSource::oneShotCount() const {
  AudioSystem* system = AudioSystem::Find();
  if (!system || backendSerial_ != system->backendSerial()) return 0;
  const AudioBackend& b = system->backend();
  return static_cast<int>(
      std::count_if(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return IsSounding(b, s.voice); }));
}

float AudioSource::time() const {
  AudioSystem* system = AudioSystem::Find();
  if (voice_ == 0 || !system || backendSerial_ != system->backendSerial()) return pendingTime_;
  const AudioBackend& b = system->backend();
  // A stopped voice stands at 0, so the stored start time is given instead: after SetTime(3) on a
  // stopped source this answers 3.
  return b.State(voice_) == VoiceState::Stopped ? pendingTime_ : b.Time(voice_);
}

void AudioSource::SetTime(float seconds) {
  const float t = std::max(0.0f, seconds);
  AudioBackend* b = Backend();
  if (b && voice_ != 0 && b->State(voice_) != VoiceState::Stopped)
    b->SetTime(voice_, t);
  else
    pendingTime_ = t;
}

void AudioSource::Refresh(AudioBackend& backend) {
  // Called for its side effect, so that voice numbers from a replaced back end are not used on the
  // new one.
  Backend();
  if (voice_ != 0) {
    backend.SetLoop(voice_, loop);
    Push(backend, voice_, 1.0f);
  }
  for (const auto& s : oneShots_) Push(backend, s.voice, s.volumeScale);
}

// A finished one-shot is recognised by its stopped state, so paused ones are kept. The voice is
// destroyed before its entry, which holds the only record of its number, is erased.
void AudioSource::ReapOneShots(AudioBackend& backend) {
  std::erase_if(oneShots_, [&](const OneShot& s) {
    if (backend.State(s.voice) != VoiceState::Stopped) return false;
    backend.DestroyVoice(s.voice);
    return true;
  });
}

void AudioSource::OnEnable() {
  AudioSystem& system = Engine::Current().System<AudioSystem>();
  system.Add(*this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  // Stop also clears the stored start time and the source's own pause, so neither carries over to
  // the next enabling.
  Stop();
  ReleaseVoices();
  if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}

}  // namespace engine
