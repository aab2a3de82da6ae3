#pragma once
// A sound: its length and format, and its samples when they were decoded. Shared read-only
// between sources as std::shared_ptr<const AudioClip>.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // Reads an Ogg Vorbis or a WAV (PCM 8/16/24/32-bit or 32-bit float) file, told apart by its
  // first bytes. With `decode` false only the length and format are read (enough for the silent
  // back end). A missing, unreadable or damaged file answers null and logs a warning.
  static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path, bool decode = true);

  // A clip of silence without samples: for tests and for placeholders of sounds not made yet.
  static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds, int channels = 1,
                                                 int sampleRate = 44100);

  // A clip over decoded 16-bit samples, interleaved by channel.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                      int channels, int sampleRate);

  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  int channels() const { return channels_; }
  int frequency() const { return sampleRate_; }  // samples per second per channel
  std::int64_t frameCount() const { return frames_; }
  // Interleaved 16-bit samples; empty for a silent clip or one loaded without decoding.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  bool hasSamples() const { return !samples_.empty(); }

  AudioClip(std::string name, std::int64_t frames, int channels, int sampleRate, std::vector<std::int16_t> samples);

 private:
  std::string name_;
  std::int64_t frames_;
  int channels_;
  int sampleRate_;
  float length_;
  std::vector<std::int16_t> samples_;
};

}  // namespace engine
