/*
 * Runs the OpenAL backend on a device that makes no sound and checks the states and times of its
 * voices. Clips with samples play on that device, so their running times are checked with lower
 * bounds; a clip without samples moves on through Advance, so its times can be worked out
 * beforehand. The last test asks for a device that does not exist and expects the silent backend
 * in its place.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/sounddevice/OpenAlAudioBackend.h"

using namespace engine;

namespace {

class OpenAlAudioBackendTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // OpenAL Soft's null driver: a real device that plays into nothing, present on every machine.
    // It is read when the library first starts, so this comes before any other OpenAL call.
    setenv("ALSOFT_DRIVERS", "null", 1);
  }
  // Skipping here also skips the test body, so the tests can use backend_ without checking it.
  void SetUp() override {
    backend_ = OpenAlAudioBackend::Open();
    if (!backend_) GTEST_SKIP() << "OpenAL Soft's null device did not open";
  }
  static std::shared_ptr<const AudioClip> Tone(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 22050.0f));
    // A sawtooth of 50 samples from -10000 to 9600, which at 22050 Hz is a 441 Hz tone; the values
    // stay well inside 16 bits.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 400 - 10000);
    return AudioClip::FromSamples("tone", std::move(samples), 1, 22050);
  }
  std::unique_ptr<OpenAlAudioBackend> backend_;
};

TEST_F(OpenAlAudioBackendTest, AudibleVoicePlaysPausesStopsAndRewinds) {
  const AudioVoice v = backend_->CreateVoice();
  backend_->SetClip(v, Tone(5.0f));
  EXPECT_EQ(backend_->State(v), VoiceState::Stopped);
  backend_->SetTime(v, 1.5f);
  backend_->Play(v);
  EXPECT_EQ(backend_->State(v), VoiceState::Playing);
  EXPECT_GE(backend_->Time(v), 1.49f) << "starts from the time it was given";
  backend_->Pause(v);
  EXPECT_EQ(backend_->State(v), VoiceState::Paused);
  const float paused = backend_->Time(v);
  backend_->Play(v);
  EXPECT_GE(backend_->Time(v), paused - 1e-3f) << "resumes where it paused";
  backend_->Stop(v);
  EXPECT_EQ(backend_->State(v), VoiceState::Stopped);
  EXPECT_FLOAT_EQ(backend_->Time(v), 0.0f);
  // Changing the clip stops the voice; unknown voices are ignored.
  backend_->Play(v);
  backend_->SetClip(v, Tone(1.0f));
  EXPECT_EQ(backend_->State(v), VoiceState::Stopped);
  backend_->Play(12345);
  EXPECT_EQ(backend_->State(12345), VoiceState::Stopped);
  backend_->DestroyVoice(v);
  EXPECT_EQ(backend_->voiceCount(), 0u);
}

TEST_F(OpenAlAudioBackendTest, ClipWithoutSamplesKeepsTheSilentTiming) {
  const AudioVoice v = backend_->CreateVoice();
  backend_->SetClip(v, AudioClip::Silent("placeholder", 1.0f));
  // At pitch 2 the clip runs twice as fast, so 0.3 s of Advance moves it to 0.6 s.
  backend_->SetPitch(v, 2.0f);
  backend_->Play(v);
  backend_->Advance(0.3f);
  EXPECT_EQ(backend_->State(v), VoiceState::Playing);
  EXPECT_NEAR(backend_->Time(v), 0.6f, 1e-5f);
  backend_->Advance(0.25f);
  EXPECT_EQ(backend_->State(v), VoiceState::Stopped) << "0.55 s at double speed passes the 1 s clip";
  EXPECT_FLOAT_EQ(backend_->Time(v), 0.0f);
  backend_->SetLoop(v, true);
  backend_->Play(v);
  // 0.75 s at double speed is 1.5 s, which wraps round the 1 s loop to 0.5.
  backend_->Advance(0.75f);
  EXPECT_EQ(backend_->State(v), VoiceState::Playing);
  EXPECT_NEAR(backend_->Time(v), 0.5f, 1e-5f);
}

TEST(OpenSoundDeviceTest, NoDeviceFallsBackToSilenceWithOneWarning) {
  // The log is shared by the whole process, so older entries are cleared before counting.
  Log::ClearRecent();
  auto backend = OpenSoundDevice("no such sound card");
  ASSERT_TRUE(backend);
  EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(Log::Count("No sound device; playing silently"), 1u);
}

}  // namespace
