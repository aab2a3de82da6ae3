#pragma once
// Mixers: a tree of named groups, each with a volume in decibels, and parameters exposed by name
// ("MusicVolume") that set a group's volume. A source routed to a group sounds at its own volume
// times the linear gain of the group and of every group above it.
//
//   auto music = AudioMixer::Create("Music");
//   auto group = music->AddGroup("Music");          // under "Master"
//   music->ExposeVolume("MusicVolume", "Music");
//   music->SetFloat("MusicVolume", -80.0f);         // silent
//   source->outputAudioMixerGroup = group;
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer& audioMixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

  float volumeDecibels() const { return volumeDb_; }
  // This group's own factor: 10^(dB/20), and 0 at the mixer's floor.
  float gain() const;
  // The factor a source routed here gets: the product of the gains up to the master group.
  float effectiveGain() const;

 private:
  friend class AudioMixer;
  AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent)
      : name_(std::move(name)), mixer_(mixer), parent_(parent) {}
  std::string name_;
  AudioMixer* mixer_;
  AudioMixerGroup* parent_;
  float volumeDb_ = 0.0f;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  // Volumes are kept within the range a mixing desk offers; the floor means silence.
  static constexpr float kMinVolumeDb = -80.0f;
  static constexpr float kMaxVolumeDb = 20.0f;
  static float DecibelsToGain(float decibels);

  // A mixer with its "Master" group.
  static std::shared_ptr<AudioMixer> Create(std::string name);

  const std::string& name() const { return name_; }

  // Groups. A handle keeps the whole mixer alive. AddGroup answers the existing group when the
  // name is taken, and null (with an error) when the parent does not exist.
  std::shared_ptr<AudioMixerGroup> master();
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::string_view parent = "Master");
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view prefix);

  // Exposed parameters. A parameter names one group's volume.
  bool ExposeVolume(std::string parameter, std::string_view group);
  // Sets the parameter in decibels (clamped to the mixer's range); false when not exposed.
  bool SetFloat(std::string_view parameter, float decibels);
  // Reads the parameter; false (and `out` untouched) when not exposed.
  bool GetFloat(std::string_view parameter, float& out) const;
  // Back to the value it had when exposed (0 dB unless set before).
  bool ClearFloat(std::string_view parameter);

 private:
  explicit AudioMixer(std::string name);
  AudioMixerGroup* Group(std::string_view name) const;

  struct Exposed {
    std::string name;
    AudioMixerGroup* group;
    float initial;
  };
  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Exposed> exposed_;
};

}  // namespace engine
