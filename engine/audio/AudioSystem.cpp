/*
 * Hands the registered sources and the newest listener to one sound back end when Engine::Tick
 * reaches its FrameEnd phase. Sources and listeners are held as raw pointers, so each must be
 * removed before it is freed. A back end is in place from construction on and a null one is
 * swapped for the silent one, so the other methods use it without a check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Find() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->FindSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<SilentAudioBackend>();
  backend_ = std::move(backend);
  ++serial_;
  Log::Info(std::string("Sound back end: ") + backend_->name());
}

SilentAudioBackend* AudioSystem::silentBackend() { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

void AudioSystem::FrameEnd() {
  AudioBackend& b = *backend_;
  // Refreshing comes before Advance so that the step is counted with the pitch and looping just
  // pushed; reaping comes after it, so a one-shot that ends within this step can go in the same
  // frame.
  for (AudioSource* s : sources_) s->Refresh(b);
  b.Advance(Engine::Current().time().unscaledDeltaTime);
  for (AudioSource* s : sources_) s->ReapOneShots(b);
  if (AudioListener* l = activeListener()) {
    const Transform& t = l->transform();
    b.SetListener(t.position(), t.rotation(), listenerVolume_);
  } else {
    b.SetListener(Vec3::zero, Quat::identity, listenerVolume_);
  }
}

void AudioSystem::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for (AudioSource* s : sources_) s->ApplyListenerPause(*backend_, paused);
}

// Negative volumes become 0 and there is no upper limit; the back end hears of the change at the
// next FrameEnd.
void AudioSystem::SetListenerVolume(float volume) { listenerVolume_ = std::max(0.0f, volume); }

void AudioSystem::RegisterMixer(std::string path, std::shared_ptr<AudioMixer> mixer) {
  for (auto& [p, m] : mixers_)
    if (p == path) {
      m = std::move(mixer);
      return;
    }
  mixers_.emplace_back(std::move(path), std::move(mixer));
}

std::shared_ptr<AudioMixer> AudioSystem::FindMixer(std::string_view path) const {
  for (const auto& [p, m] : mixers_)
    if (p == path) return m;
  return nullptr;
}

void AudioSystem::Add(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::Add(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end()) return;
  // The newest listener sits last, where activeListener looks; removing it gives the hearing back
  // to the one added before it.
  listeners_.push_back(&listener);
  if (listeners_.size() == 2)
    Log::Warning("More than one audio listener is active; the one on " + listener.gameObject().name() + " hears");
}

void AudioSystem::Remove(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
