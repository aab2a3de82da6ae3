#pragma once
// Drives the sound back end once per frame, at the end of it: pushes every enabled source's gain
// (volume × mixer chain), pitch, looping and position and the listener's pose, lets the back end
// count the frame's real time (sound goes on at time scale 0; pausing is explicit, per source or
// through AudioListener::SetPause), and lets finished one-shots go. The silent back end serves
// until SetBackend gives it a device one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class SilentAudioBackend;

class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // Sources that were sounding on the old back end fall silent; set it before anything plays.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The silent back end when it is the one in use, else null.
  SilentAudioBackend* silentBackend();
  // Grows with every SetBackend, so sources can tell that their voices are gone.
  std::uint64_t backendSerial() const { return serial_; }

  void FrameEnd() override;

  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void SetListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }

  // Where a source without a mixer group of its own is heard (the game's sound-effects group, so
  // switching effects off silences every one of them); null: straight to the listener.
  void SetDefaultOutput(std::shared_ptr<AudioMixerGroup> group) { defaultOutput_ = std::move(group); }
  const std::shared_ptr<AudioMixerGroup>& defaultOutput() const { return defaultOutput_; }

  // Mixers by resource path ("Mixers/Music"), registered by the content that makes them.
  void RegisterMixer(std::string path, std::shared_ptr<AudioMixer> mixer);
  std::shared_ptr<AudioMixer> FindMixer(std::string_view path) const;

  // Sources and listeners join while enabled.
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  void Add(AudioListener& listener);
  void Remove(AudioListener& listener);
  AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }
  std::size_t sourceCount() const { return sources_.size(); }

  // The system of the running engine if it exists; never creates one.
  static AudioSystem* Find();

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::uint64_t serial_ = 1;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  std::vector<std::pair<std::string, std::shared_ptr<AudioMixer>>> mixers_;
  std::shared_ptr<AudioMixerGroup> defaultOutput_;
  bool paused_ = false;
  float listenerVolume_ = 1.0f;
};

}  // namespace engine
