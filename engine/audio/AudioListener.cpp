/*
 * Passes the listener's enabling, pause and volume on to the running engine's AudioSystem. Reads
 * and OnDisable go through Find, which can answer null; then nothing is removed, pause reads false
 * and volume reads 1.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioListener::OnEnable() { Engine::Current().System<AudioSystem>().Add(*this); }

void AudioListener::OnDisable() {
  if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}

void AudioListener::SetPause(bool paused) { Engine::Current().System<AudioSystem>().SetPaused(paused); }

bool AudioListener::pause() {
  AudioSystem* system = AudioSystem::Find();
  return system && system->paused();
}

void AudioListener::SetVolume(float volume) { Engine::Current().System<AudioSystem>().SetListenerVolume(volume); }

float AudioListener::volume() {
  AudioSystem* system = AudioSystem::Find();
  return system ? system->listenerVolume() : 1.0f;
}

}  // namespace engine
