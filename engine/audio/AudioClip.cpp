/*
 * Turns a sound file, or samples handed in by the caller, into a read-only clip. Load reads the
 * whole file into memory, picks a parser by the first four bytes and logs a warning when the
 * parser answers null. The parsers check the format before they build a clip. Without decoding
 * they take the same path but leave the samples empty, so the length still comes from the file.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

namespace {

// An empty file gives an empty vector, not nullopt, so Load reports it as damaged rather than as
// not found.
std::optional<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// Puts the bytes together in little-endian order whatever the host's own order or alignment. Each
// byte is widened before the shift, so a top byte of 128 or more does not overflow a signed int.
std::uint32_t U32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Converts one sample to 16 bits. Wider integers keep their top two bytes, which in little-endian
// data come last, hence the offsets of 1 and 2. A float of 0.5 becomes 16383.5 and rounds to
// 16384.
std::int16_t ToInt16(const unsigned char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    std::memcpy(&f, p, sizeof f);
    // NaN would pass through the clamp, and lround has no defined result for it.
    if (!std::isfinite(f)) f = 0.0f;
    return static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
  }
  switch (bits) {
    // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return static_cast<std::int16_t>((int(p[0]) - 128) << 8);
    case 16: return static_cast<std::int16_t>(U16(p));
    case 24: return static_cast<std::int16_t>(U16(p + 1));
    default: return static_cast<std::int16_t>(U16(p + 2));  // 32-bit: keep the top half
  }
}

struct WavFormat {
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  bool isFloat = false;
};

// RIFF/WAVE with PCM or float samples. Answers null for anything it cannot read soundly.
std::shared_ptr<const AudioClip> ParseWav(const std::vector<unsigned char>& bytes, std::string name, bool decode) {
  const std::size_t size = bytes.size();
  if (size < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return nullptr;
  std::optional<WavFormat> format;
  std::size_t pos = 12;
  // A chunk header takes 8 bytes. This test keeps the header reads in bounds and stops size - body
  // from wrapping below zero.
  while (pos + 8 <= size) {
    const unsigned char* chunk = bytes.data() + pos;
    const std::size_t chunkSize = U32(chunk + 4);
    const std::size_t body = pos + 8;
    const std::size_t available = std::min(chunkSize, size - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below end at offset 16; the sub-format's tag needs 26 bytes and has its
      // own test.
      if (available < 16) return nullptr;
      const unsigned char* f = bytes.data() + body;
      std::uint16_t tag = U16(f);
      if (tag == 0xFFFE && available >= 26) tag = U16(f + 24);  // extensible: the sub-format's tag
      WavFormat w{U16(f + 2), static_cast<int>(U32(f + 4)), U16(f + 14), tag == 3};
      // Only whole-byte widths get through, so frameBytes below is not zero and ToInt16 meets no
      // width it lacks a case for.
      const bool supported = (tag == 1 && (w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32)) ||
                             (tag == 3 && w.bits == 32);
      // A rate too large for int turns negative in the cast and is refused here as well.
      if (!supported || w.channels < 1 || w.channels > 8 || w.sampleRate < 1 || w.sampleRate > 384000)
        return nullptr;
      format = w;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The frame size comes from the format chunk, so data that precedes it cannot be measured.
      if (!format) return nullptr;
      // A data chunk longer than the file (a writer that never came back to fill in the size)
      // is read as far as it goes.
      const std::size_t frameBytes = static_cast<std::size_t>(format->channels) * (format->bits / 8);
      // The division drops an incomplete last frame: 10 bytes of 16-bit stereo, at 4 bytes a
      // frame, give 2 frames.
      const std::int64_t frames = static_cast<std::int64_t>(available / frameBytes);
      std::vector<std::int16_t> samples;
      if (decode) {
        const std::size_t count = static_cast<std::size_t>(frames) * format->channels;
        samples.resize(count);
        const std::size_t step = format->bits / 8;
        for (std::size_t i = 0; i < count; ++i)
          samples[i] = ToInt16(bytes.data() + body + i * step, format->bits, format->isFloat);
      }
      return std::make_shared<AudioClip>(std::move(name), frames, format->channels, format->sampleRate,
                                         std::move(samples));
    }
    if (chunkSize > size - body) break;
    // A chunk of 5 bytes at position 12 has its body at 20 and is followed by a chunk at 26, not
    // 25.
    pos = body + chunkSize + (chunkSize & 1u);  // chunks are padded to an even size
  }
  return nullptr;
}

std::shared_ptr<const AudioClip> ParseVorbis(const std::vector<unsigned char>& bytes, std::string name, bool decode) {
  // The decoder takes the length as an int.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!v) return nullptr;
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  const std::int64_t frames = stb_vorbis_stream_length_in_samples(v);
  std::shared_ptr<const AudioClip> clip;
  if (info.channels >= 1 && info.sample_rate >= 1 && frames > 0) {
    std::vector<std::int16_t> samples;
    std::int64_t decoded = frames;
    if (decode) {
      samples.resize(static_cast<std::size_t>(frames) * info.channels);
      std::size_t filled = 0;
      while (filled < samples.size()) {
        // Room counts single values, not frames. The cap of 1048576 keeps it within int for the
        // call.
        const std::size_t room = std::min<std::size_t>(samples.size() - filled, 1u << 20);
        const int got = stb_vorbis_get_samples_short_interleaved(v, info.channels, samples.data() + filled,
                                                                 static_cast<int>(room));
        if (got <= 0) break;
        // The decoder answers frames per channel, so 1000 stereo frames fill 2000 values.
        filled += static_cast<std::size_t>(got) * info.channels;
      }
      // A stream that ends early keeps what was decoded, and the frame count is worked out again
      // to match the samples.
      samples.resize(filled);
      decoded = static_cast<std::int64_t>(filled / info.channels);
    }
    if (decoded > 0)
      clip = std::make_shared<AudioClip>(std::move(name), decoded, info.channels, static_cast<int>(info.sample_rate),
                                         std::move(samples));
  }
  // Reached with or without a clip; the samples were moved into the clip, so it does not depend on
  // the decoder.
  stb_vorbis_close(v);
  return clip;
}

}  // namespace

// The lower bound of 1 on the rate keeps the length's division valid. Members are initialised in
// the order the class declares them, so length_ must stay declared after frames_ and sampleRate_.
AudioClip::AudioClip(std::string name, std::int64_t frames, int channels, int sampleRate,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      frames_(std::max<std::int64_t>(0, frames)),
      channels_(std::max(1, channels)),
      sampleRate_(std::max(1, sampleRate)),
      length_(static_cast<float>(static_cast<double>(frames_) / sampleRate_)),
      samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, bool decode) {
  const auto bytes = ReadFile(path);
  if (!bytes) {
    Log::Warning("Sound file not found: " + path.string());
    return nullptr;
  }
  std::string name = path.stem().string();
  std::shared_ptr<const AudioClip> clip;
  // Anything that is not Ogg goes to ParseWav, which checks its own header.
  if (bytes->size() >= 4 && std::memcmp(bytes->data(), "OggS", 4) == 0)
    clip = ParseVorbis(*bytes, std::move(name), decode);
  else
    clip = ParseWav(*bytes, std::move(name), decode);
  if (!clip) Log::Warning("Sound file is damaged or of an unknown kind: " + path.string());
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds, int channels, int sampleRate) {
  const int rate = std::max(1, sampleRate);
  // Rounds to the nearest frame: 0.5 seconds at 44100 is 22050 frames. A negative length gives
  // none.
  const auto frames = static_cast<std::int64_t>(std::llround(std::max(0.0, static_cast<double>(seconds)) * rate));
  return std::make_shared<AudioClip>(std::move(name), frames, channels, rate, std::vector<std::int16_t>{});
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                        int channels, int sampleRate) {
  const int ch = std::max(1, channels);
  const auto frames = static_cast<std::int64_t>(samples.size() / static_cast<std::size_t>(ch));
  // Cuts samples that do not fill a frame: 7 values in stereo become 3 frames and 6 values.
  samples.resize(static_cast<std::size_t>(frames) * ch);
  return std::make_shared<AudioClip>(std::move(name), frames, ch, sampleRate, std::move(samples));
}

}  // namespace engine
