/*
 * Writes small sound files byte by byte into a temporary directory, loads them with
 * AudioClip::Load and checks the result. Put16, Put32 and Wav build the bytes, and the fixture's
 * Write stores them and hands back the path. Loaded samples are 16-bit and interleaved, and a
 * frame is one sample per channel, so a stereo clip has twice as many samples as frames. The Ogg
 * test reads a sample file from the source tree instead, and the last test makes its clips in
 * memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The environment variable, read at run time, takes precedence over the directory compiled in;
// getenv returns null when it is not set.
fs::path SourceDir() {
  const char* dir = std::getenv("FIVELOCKS_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(FIVELOCKS_TEST_SOURCE_DIR);
}

class AudioClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::ClearRecent();
    // Warnings are provoked on purpose here, so they are kept off stderr; Log::Recent still
    // records them. TearDown switches the output back on because the setting is shared with other
    // tests.
    Log::SetStderrEnabled(false);
    dir = fs::temp_directory_path() / ("fivelocks_clip_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    Log::SetStderrEnabled(true);
  }

  fs::path Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const fs::path p = dir / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on file
    // before the path is returned. Binary mode keeps newline bytes unchanged.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p;
  }

  fs::path dir;
};

// Little-endian, lowest byte first, as RIFF requires: 16 becomes 16, 0, 0, 0.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

// A RIFF/WAVE file; `declaredData` overrides the data chunk's stated size.
std::vector<unsigned char> Wav(std::uint16_t tag, int channels, int rate, int bits, const std::vector<unsigned char>& data,
                               std::int64_t declaredData = -1, bool withJunk = false) {
  std::vector<unsigned char> out{'R', 'I', 'F', 'F'};
  Put32(out, 0);  // the overall size is not relied on
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  // The extra chunk states 3 bytes but takes up 4. A reader that skips just the stated size lands
  // one byte short of the fmt chunk.
  if (withJunk) {
    out.insert(out.end(), {'L', 'I', 'S', 'T'});
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});  // odd size: padded
  }
  out.insert(out.end(), {'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, tag);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
  // Bytes per frame: 2 channels of 16 bits give 4, and at 8000 Hz the byte rate above is 32000.
  Put16(out, static_cast<std::uint16_t>(channels * bits / 8));
  Put16(out, static_cast<std::uint16_t>(bits));
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  // A negative declaredData means the true size. The parameter is 64 bits wide so that claims such
  // as 0xFFFFFFF0 fit and stay positive.
  Put32(out, static_cast<std::uint32_t>(declaredData >= 0 ? declaredData : static_cast<std::int64_t>(data.size())));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

TEST_F(AudioClipFiles, ReadsAnOggVorbisFileWithAndWithoutDecoding) {
  const fs::path tone = SourceDir() / "tests/engine/audio/data/tone.ogg";
  auto clip = AudioClip::Load(tone);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "tone");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
  ASSERT_TRUE(clip->hasSamples());
  // The counts are equal only because the file is mono.
  EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(clip->frameCount()));
  int loudest = 0;
  for (auto s : clip->samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  EXPECT_GT(loudest, 8000) << "a half-volume sine, not silence";

  // With decoding off the samples are left out, but the length is still known.
  auto header = AudioClip::Load(tone, false);
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(header->hasSamples());
  EXPECT_NEAR(header->length(), clip->length(), 1e-4f);
}

TEST_F(AudioClipFiles, ReadsWavSampleFormatsAsSixteenBit) {
  struct Case {
    const char* what;
    std::uint16_t tag;
    int bits;
    std::vector<unsigned char> data;  // two frames of stereo
    std::vector<std::int16_t> expected;
  };
  const float half = 0.5f;
  std::vector<unsigned char> floats(16);
  // memcpy stores the float in the machine's own byte order, which matches the file format on
  // little-endian hosts.
  for (int i = 0; i < 4; ++i) std::memcpy(floats.data() + 4 * i, &half, 4);
  // 8-bit samples are unsigned around 128, so 0xC0 becomes (192 - 128) * 256 = 16384. 24-bit
  // samples keep their upper two bytes: 0x400000 becomes 0x4000, also 16384. Float 0.5 is half of
  // full scale, and the comparison below allows a difference of 1 for rounding.
  const Case cases[] = {
      {"16-bit", 1, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x00, 0x80}, {16384, -16384, 32767, -32768}},
      {"8-bit", 1, 8, {0x80, 0xC0, 0x00, 0xFF}, {0, 16384, -32768, 32512}},
      {"24-bit", 1, 24, {0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0, 0, 0x80, 0, 0, 0}, {16384, -1, -32768, 0}},
      {"float", 3, 32, floats, {16384, 16384, 16384, 16384}},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::Load(Write(std::string(c.what) + ".wav", Wav(c.tag, 2, 8000, c.bits, c.data, -1, true)));
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_EQ(clip->channels(), 2) << c.what;
    EXPECT_EQ(clip->frameCount(), 2) << c.what;
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 8000.0f) << c.what;
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(clip->samples()[i], c.expected[i], 1) << c.what << " sample " << i;
  }
}

TEST_F(AudioClipFiles, ATruncatedDataChunkIsReadAsFarAsItGoes) {
  // Three whole mono 16-bit frames and half of a fourth; the header claims far more.
  auto clip = AudioClip::Load(Write("cut.wav", Wav(1, 1, 100, 16, {1, 0, 2, 0, 3, 0, 4}, 0xFFFFFFF0)));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frameCount(), 3);
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, 2, 3}));
}

TEST_F(AudioClipFiles, EveryCutOfAFileReadsSoundlyOrNotAtAll) {
  std::vector<unsigned char> data(64);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 37);
  const auto whole = Wav(1, 2, 8000, 16, data, -1, true);
  // The headers take 56 bytes and the data 64, so the cuts run from an empty file to one that
  // lacks its last byte.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const std::vector<unsigned char> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    auto clip = AudioClip::Load(Write("cut.wav", part));
    if (clip) {
      // 64 bytes at 4 per frame make 16 frames at most. A null clip is accepted too, as a cut
      // inside the headers leaves nothing to read.
      EXPECT_LE(clip->frameCount(), 16) << "cut at " << cut;
      EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(clip->frameCount()) * 2) << "cut at " << cut;
    }
  }
}

TEST_F(AudioClipFiles, MissingOrDamagedFilesAnswerNullWithAWarning) {
  std::vector<unsigned char> oggHead{'O', 'g', 'g', 'S', 0, 2, 0, 0};
  const std::pair<std::string, fs::path> cases[] = {
      {"missing", dir / "nothing.ogg"},
      {"empty", Write("empty.wav", {})},
      {"text", Write("text.wav", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'})},
      {"bad ogg", Write("bad.ogg", oggHead)},
      {"no fmt", Write("nofmt.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 2, 0, 0, 0, 1, 0})},
      {"adpcm", Write("adpcm.wav", Wav(2, 1, 8000, 4, {1, 2, 3, 4}))},
      {"no channels", Write("mono0.wav", Wav(1, 0, 8000, 16, {1, 2}))},
  };
  for (const auto& [what, path] : cases) {
    // Cleared for each case, or a warning left by the case before could satisfy the checks below.
    Log::ClearRecent();
    EXPECT_EQ(AudioClip::Load(path), nullptr) << what;
    ASSERT_FALSE(Log::Recent().empty()) << what;
    EXPECT_EQ(Log::Recent().back().level, LogLevel::Warning) << what;
  }
}

TEST(AudioClip, SilentAndMadeClipsKnowTheirLength) {
  auto silent = AudioClip::Silent("breath", 2.5f);
  EXPECT_FLOAT_EQ(silent->length(), 2.5f);
  EXPECT_FALSE(silent->hasSamples());
  // A negative length is treated as 0.
  EXPECT_FLOAT_EQ(AudioClip::Silent("none", -1.0f)->length(), 0.0f);

  // 883 samples in stereo make 441 whole frames with one sample left over; 441 / 44100 is 0.01 s.
  auto made = AudioClip::FromSamples("beep", std::vector<std::int16_t>(441 * 2 + 1, 100), 2, 44100);
  EXPECT_EQ(made->frameCount(), 441) << "a dangling half frame is dropped";
  EXPECT_NEAR(made->length(), 0.01f, 1e-6f);
}

}  // namespace
