/*
 * Builds two mixers and two sources in Awake, then keeps the mixers in step with the stored
 * settings. Loudness passes through two independent stages: the group is either open at 0 dB or at
 * the floor, and the master carries the level. Switching an option off and on again therefore
 * brings back the level set before. Init replays the stored settings into the mixers, and the
 * setters change them later.
 */
#include "game/audio/AudioController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "Effects";
constexpr const char* kMusicLevelParam = "MusicLevel";
constexpr const char* kSoundsLevelParam = "SoundsLevel";

// The mixer registered under `path`, or a new one made and registered: a group under its master
// with the on/off parameter on the group and the volume on the master.
std::shared_ptr<engine::AudioMixer> LoadMixer(const char* path, const char* group, const std::string& onOffParam,
                                              const char* levelParam) {
  engine::AudioSystem& audio = engine::Engine::Current().System<engine::AudioSystem>();
  // A mixer that is already registered is returned as it stands, with no group or parameter added,
  // so whoever registered it must have exposed the same names.
  if (auto existing = audio.FindMixer(path)) return existing;
  auto mixer = engine::AudioMixer::Create(group);
  mixer->AddGroup(group);
  mixer->ExposeVolume(onOffParam, group);
  mixer->ExposeVolume(levelParam, "Master");
  audio.RegisterMixer(path, mixer);
  return mixer;
}

bool OptionOn(std::string_view key) {
  // An absent key counts as on, so a new player hears everything; a stored text other than
  // OptionOn counts as off.
  return !engine::Prefs::HasKey(key) || engine::Prefs::GetString(key) == keys::OptionOn;
}

}  // namespace

void AudioController::Awake() {
  // The mixers come first because MusicGroup and EffectsGroup look inside them and answer null
  // without one. Init comes last because it writes to both mixers.
  _musicMixer = LoadMixer(kMusicMixerPath, kMusicGroup, _musicVolumeParam, kMusicLevelParam);
  _soundsMixer = LoadMixer(kEffectsMixerPath, kEffectsGroup, _soundsVolumeParam, kSoundsLevelParam);
  _musicSource = gameObject().AddComponent<engine::AudioSource>();
  _musicSource->outputAudioMixerGroup = MusicGroup();
  _soundSource = gameObject().AddComponent<engine::AudioSource>();
  _soundSource->outputAudioMixerGroup = EffectsGroup();
  // Everything else the game plays is a sound effect.
  engine::Engine::Current().System<engine::AudioSystem>().SetDefaultOutput(EffectsGroup());
  Init();
}

void AudioController::Init() {
  SetMusicVolume(MusicVolume(), true);
  SetSoundsVolume(SoundsVolume(), true);
  ApplyOptions();
}

std::shared_ptr<engine::AudioMixerGroup> AudioController::MusicGroup() const {
  return _musicMixer ? _musicMixer->FindGroup(kMusicGroup) : nullptr;
}

std::shared_ptr<engine::AudioMixerGroup> AudioController::EffectsGroup() const {
  return _soundsMixer ? _soundsMixer->FindGroup(kEffectsGroup) : nullptr;
}

bool AudioController::MusicEnable() const { return OptionOn(_musicEnableParam); }
bool AudioController::SoundsEnable() const { return OptionOn(_soundsEnableParam); }

void AudioController::SetMusicEnableValue(bool enable) {
  // Stores the option only; the mixer keeps its state until SetMusicEnable or ApplyOptions writes
  // to it.
  engine::Prefs::SetString(_musicEnableParam, enable ? keys::OptionOn : keys::OptionOff);
}

void AudioController::SetSoundsEnableValue(bool enable) {
  engine::Prefs::SetString(_soundsEnableParam, enable ? keys::OptionOn : keys::OptionOff);
}

void AudioController::SetMusicEnable(bool value) {
  SetMusicEnableValue(value);
  if (_musicMixer) _musicMixer->SetFloat(_musicVolumeParam, value ? 0.0f : engine::AudioMixer::kMinVolumeDb);
}

void AudioController::SetSoundsEnable(bool value) {
  SetSoundsEnableValue(value);
  if (_soundsMixer) _soundsMixer->SetFloat(_soundsVolumeParam, value ? 0.0f : engine::AudioMixer::kMinVolumeDb);
}

void AudioController::ApplyOptions() {
  // Reads the options without storing them, so an absent option key stays absent, unlike the
  // volumes in Init.
  if (_musicMixer) _musicMixer->SetFloat(_musicVolumeParam, MusicEnable() ? 0.0f : engine::AudioMixer::kMinVolumeDb);
  if (_soundsMixer) _soundsMixer->SetFloat(_soundsVolumeParam, SoundsEnable() ? 0.0f : engine::AudioMixer::kMinVolumeDb);
}

float AudioController::LevelDecibels(float volume) {
  // The clamp keeps the gain within 0 to 1, so a volume above 20 sounds like 20 and the level
  // never rises above 0 dB.
  const float gain = std::clamp(volume, 0.0f, kMaxVolume) / kMaxVolume;
  // Volume 20 gives gain 1 and 0 dB, 10 gives 0.5 and about -6 dB, 2 gives 0.1 and -20 dB. Zero is
  // handled apart because its logarithm is minus infinity.
  return gain <= 0.0f ? engine::AudioMixer::kMinVolumeDb : 20.0f * std::log10(gain);
}

// The same string names two different values: in the settings it holds the volume on the 0…20
// scale, in the mixer the on/off decibels.
float AudioController::MusicVolume() const { return engine::Prefs::GetFloat(_musicVolumeParam, kMaxVolume); }
float AudioController::SoundsVolume() const { return engine::Prefs::GetFloat(_soundsVolumeParam, kMaxVolume); }

void AudioController::SetMusicVolume(float value, bool save) {
  // The value is stored as given; only the level sent to the mixer is clamped.
  if (save) engine::Prefs::SetFloat(_musicVolumeParam, value);
  if (_musicMixer) _musicMixer->SetFloat(kMusicLevelParam, LevelDecibels(value));
}

void AudioController::SetSoundsVolume(float value, bool save) {
  if (save) engine::Prefs::SetFloat(_soundsVolumeParam, value);
  if (_soundsMixer) _soundsMixer->SetFloat(kSoundsLevelParam, LevelDecibels(value));
}

void AudioController::PlayMusic(Clip clip, bool loop, float volume) {
  engine::AudioSource* source = _musicSource.get();
  if (!source) return;
  // This volume belongs to the source and is separate from the stored music volume, which acts
  // later, in the mixer.
  source->volume = volume;
  source->SetClip(std::move(clip));
  source->loop = loop;
  source->Play();
}

void AudioController::StopMusic() {
  if (auto* source = _musicSource.get()) source->Stop();
}

void AudioController::PlaySound(Clip clip) {
  // A null clip is skipped, so callers may pass one that was not set.
  if (auto* source = _soundSource.get(); source && clip) source->PlayOneShot(std::move(clip));
}

}  // namespace game
