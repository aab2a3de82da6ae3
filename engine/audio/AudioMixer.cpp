/*
 * Keeps a tree of volume groups and turns their decibels into the linear gain a source is
 * multiplied by. Parameters set a group's stored volume by name, and gains are worked out from it
 * on each request, so a change shows at the next read. Handles given out share ownership of the
 * mixer itself, which keeps the raw parent and mixer pointers valid.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10. The floor gives exactly 0, where the formula
// would leave 0.0001.
float AudioMixer::DecibelsToGain(float decibels) {
  if (decibels <= kMinVolumeDb) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxVolumeDb) / 20.0f);
}

float AudioMixerGroup::gain() const { return AudioMixer::DecibelsToGain(volumeDb_); }

// A group at -20 dB under a parent at -20 dB gives 0.1 × 0.1 = 0.01. One group at the floor
// silences everything below it.
float AudioMixerGroup::effectiveGain() const {
  float g = 1.0f;
  for (const AudioMixerGroup* group = this; group; group = group->parent_) g *= group->gain();
  return g;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
  // The master group is at the front, where master() looks for it, and its null parent ends the
  // walk in effectiveGain.
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", this, nullptr)));
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
}

AudioMixerGroup* AudioMixer::Group(std::string_view name) const {
  for (const auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

// The handle points at the group but counts as an owner of the mixer, so this needs a mixer held
// by a shared_ptr, as Create makes it.
std::shared_ptr<AudioMixerGroup> AudioMixer::master() { return {shared_from_this(), groups_.front().get()}; }

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, std::string_view parent) {
  if (AudioMixerGroup* existing = Group(name)) return {shared_from_this(), existing};
  AudioMixerGroup* up = Group(parent);
  if (!up) {
    Log::Error("Audio mixer " + name_ + ": no group " + std::string(parent) + " to put " + name + " under");
    return nullptr;
  }
  groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(std::move(name), this, up)));
  return {shared_from_this(), groups_.back().get()};
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
  AudioMixerGroup* g = Group(name);
  return g ? std::shared_ptr<AudioMixerGroup>(shared_from_this(), g) : nullptr;
}

// Matching is case-sensitive, and an empty prefix matches every group.
std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view prefix) {
  std::vector<std::shared_ptr<AudioMixerGroup>> out;
  for (const auto& g : groups_)
    if (g->name().starts_with(prefix)) out.emplace_back(shared_from_this(), g.get());
  return out;
}

bool AudioMixer::ExposeVolume(std::string parameter, std::string_view group) {
  AudioMixerGroup* g = Group(group);
  if (!g) {
    Log::Error("Audio mixer " + name_ + ": cannot expose " + parameter + ", no group " + std::string(group));
    return false;
  }
  for (auto& e : exposed_)
    if (e.name == parameter) {
      // Exposing a known name again moves it to the new group and takes that group's present
      // volume as its reset value.
      e.group = g;
      e.initial = g->volumeDb_;
      return true;
    }
  exposed_.push_back({std::move(parameter), g, g->volumeDb_});
  return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (auto& e : exposed_)
    if (e.name == parameter) {
      // NaN would survive the clamp and spoil every gain below, so it restores the initial value
      // instead.
      e.group->volumeDb_ = std::isnan(decibels) ? e.initial : std::clamp(decibels, kMinVolumeDb, kMaxVolumeDb);
      return true;
    }
  return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& out) const {
  for (const auto& e : exposed_)
    if (e.name == parameter) {
      out = e.group->volumeDb_;
      return true;
    }
  return false;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  for (auto& e : exposed_)
    if (e.name == parameter) {
      e.group->volumeDb_ = e.initial;
      return true;
    }
  return false;
}

}  // namespace engine
