// The video player on its test clip (tools/make-story.sh makes it): 2 s at 10 frames a second,
// frame N grey at level 20 + 10 N, with a 440 Hz tone as its sound. Headless, on the silent
// sound back end, in fixed 1/60 s frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The environment variable wins over the path compiled in, so a built test can be pointed at
// another source directory.
fs::path SourceDir() {
  const char* dir = std::getenv("FIVELOCKS_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path(FIVELOCKS_TEST_SOURCE_DIR);
}

fs::path TinyClip() { return SourceDir() / "tests/engine/video/data/tiny.webm"; }

// Binary mode keeps each byte as it is. A file that cannot be opened gives an empty string rather
// than an error, so callers check the size.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before a
// player opens the file.
void Write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Counts over the whole recent log, so a test that wants the warnings of a single step has to
// clear the log first.
std::size_t VideoWarnings() {
  std::size_t n = 0;
  for (const LogLine& line : Log::Recent())
    if (line.level == LogLevel::Warning && line.text.starts_with("video: cannot play")) ++n;
  return n;
}

// Puts the picture, the sound source and the player on one object and counts the player's end and
// error events. The base set-up has to run first, since it starts the engine that the objects are
// created in. The tests read the error text in their failure messages.
class VideoPlayerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = GameObject::Create("StoryScreen");
    image = screen->AddComponent<RawImage>();
    source = screen->AddComponent<AudioSource>();
    player = screen->AddComponent<VideoPlayer>();
    player->targetImage = image;
    player->SetTargetAudioSource(0, source);
    player->loopPointReached.Subscribe([this] { ++ends; });
    player->errorReceived.Subscribe([this](const std::string& why) {
      ++errors;
      lastError = why;
    });
  }
  SilentAudioBackend& silent() { return *engine().System<AudioSystem>().silentBackend(); }

  // The grey level of the picture on the screen, and the frame it stands for.
  int Grey() const { return image->texture ? image->texture->pixels[0] : -1; }
  // Frame 0 is 20 and frame 19, the last, is 210. Neighbours lie 10 levels apart, so the tolerance
  // of 3 in the tests allows for lossy compression without mistaking one frame for the next.
  static int GreyOfFrame(int frame) { return 20 + 10 * frame; }

  GameObject* screen = nullptr;
  RawImage* image = nullptr;
  AudioSource* source = nullptr;
  VideoPlayer* player = nullptr;
  int ends = 0;
  int errors = 0;
  std::string lastError;
};

TEST_F(VideoPlayerTest, PreparingReadsThePictureAndTheWholeSoundTrack) {
  player->SetClip(VideoClip::FromFile(TinyClip()));
  ASSERT_TRUE(player->Prepare()) << lastError;
  EXPECT_EQ(player->width(), 32);
  EXPECT_EQ(player->height(), 24);
  EXPECT_DOUBLE_EQ(player->frameRate(), 10.0);
  EXPECT_NEAR(player->length(), 2.0, 0.05);
  const auto& sound = player->sound();
  ASSERT_NE(sound, nullptr);
  // The sound takes its name from the file without its extension, and the start counts in later
  // tests look it up by that name.
  EXPECT_EQ(sound->name(), "tiny");
  EXPECT_EQ(sound->channels(), 1);
  EXPECT_EQ(sound->frequency(), 48000);
  EXPECT_NEAR(sound->length(), 2.0f, 0.05f);
  int loudest = 0;
  // Widening to int first lets the lowest 16-bit sample, -32768, have a positive magnitude.
  for (std::int16_t s : sound->samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  EXPECT_GT(loudest, 4000) << "the tone is heard, not silence";
  EXPECT_EQ(player->frame(), -1) << "nothing is shown before it plays";
  EXPECT_EQ(VideoWarnings(), 0u);
}

TEST_F(VideoPlayerTest, FramesAdvanceWithTheRealClockAndTheSoundPlaysOnTheSource) {
  // The game clock may stand still (a paused game): the picture, like sound, runs on.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    Time::SetTimeScale(scale);
    // On the second pass the player is still at 1.5 s of the first clip, so this also checks that
    // a new clip starts from the beginning.
    player->SetClip(VideoClip::FromFile(TinyClip()));
    player->Play();
    ASSERT_TRUE(player->isPlaying()) << lastError;
    EXPECT_EQ(player->frame(), 0) << "the first frame shows at once";
    EXPECT_NEAR(Grey(), GreyOfFrame(0), 3);
    EXPECT_EQ(source->clip(), player->sound());
    EXPECT_TRUE(source->isPlaying());
    // 60 frames a second against 10: a new picture every sixth frame, never early.
    struct Step {
      int frames;
      int shown;
    };
    // The steps add up to 5, 6, 30 and 90 frames, or 0.083, 0.1, 0.5 and 1.5 s; at ten pictures a
    // second these show pictures 0, 1, 5 and 15.
    for (Step step : {Step{5, 0}, Step{1, 1}, Step{24, 5}, Step{60, 15}}) {
      Frames(step.frames);
      EXPECT_EQ(player->frame(), step.shown) << "at " << player->time() << " s";
      EXPECT_NEAR(Grey(), GreyOfFrame(step.shown), 3);
    }
    EXPECT_NEAR(player->time(), 1.5, 1e-3);
    EXPECT_NEAR(source->time(), 1.5f, 1e-3f) << "sound and picture went together";
  }
  // One start for each pass: the sound is not restarted while the picture advances.
  EXPECT_EQ(silent().StartCount("tiny"), 2u);
  EXPECT_EQ(errors, 0);
}

TEST_F(VideoPlayerTest, TheEndIsReportedOnceAndTheLastFrameStays) {
  player->SetClip(VideoClip::FromFile(TinyClip()));
  player->Play();
  // 119 frames are 1.983 s, just short of the 2 s clip; the three that follow take the clock to
  // 2.033 s and past the end.
  Frames(119);
  EXPECT_TRUE(player->isPlaying()) << "the last frame still has its tenth of a second";
  EXPECT_EQ(ends, 0);
  Frames(3);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(Grey(), GreyOfFrame(19), 3);
  EXPECT_FALSE(source->isPlaying());
  Frames(60);
  // The player sits at the end for another second without reporting it again.
  EXPECT_EQ(ends, 1);

  // Played again, it starts over.
  player->Play();
  EXPECT_EQ(player->frame(), 0);
  EXPECT_NEAR(Grey(), GreyOfFrame(0), 3);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAtEachEnd) {
  player->isLooping = true;
  player->SetClip(VideoClip::FromFile(TinyClip()));
  player->Play();
  // 270 frames are 4.5 s, enough to pass the end twice and be well into the third run.
  Frames(2 * 120 + 30);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 4);
  EXPECT_TRUE(source->isPlaying());
  // The first start and one for each of the two restarts.
  EXPECT_EQ(silent().StartCount("tiny"), 3u);
}

TEST_F(VideoPlayerTest, PausingHoldsPictureAndSoundAndStopRewinds) {
  player->SetClip(VideoClip::FromFile(TinyClip()));
  player->Play();
  Frames(30);
  player->Pause();
  Frames(60);
  // The picture is still the one reached after 30 frames, 0.5 s in; the second spent in pause
  // counts for neither picture nor sound.
  EXPECT_EQ(player->frame(), 5);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  player->Play();
  Frames(30);
  // Resuming goes on from 0.5 s, so another 30 frames reach 1.0 s.
  EXPECT_EQ(player->frame(), 10);
  EXPECT_TRUE(source->isPlaying());

  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(source->isPlaying());
  // Unlike a pause, stopping gives up the position, and the next Play begins with the first
  // picture.
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  player->Play();
  EXPECT_EQ(player->frame(), 0);
}

TEST_F(VideoPlayerTest, ThePictureFollowsTheSoundWhenTheyDriftApart) {
  player->SetClip(VideoClip::FromFile(TinyClip()));
  player->Play();
  Frames(6);
  // As when a device runs ahead of stalled frames: the sound is at 1.2 s.
  source->SetTime(1.2f);
  Frames(1);
  // One frame after the jump the sound is at about 1.217 s, which is picture 12. Counting frames
  // alone, 7 of them, would still show picture 1.
  EXPECT_EQ(player->frame(), 12);
  EXPECT_NEAR(Grey(), GreyOfFrame(12), 3);
}

TEST_F(VideoPlayerTest, DeactivatingTheScreenStopsPictureAndSound) {
  player->SetClip(VideoClip::FromFile(TinyClip()));
  player->Play();
  Frames(10);
  // Player and source both sit on this object. Being switched off is not the end of the clip, so
  // no end is reported.
  screen->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedEndsAtOnceWithOneWarning) {
  testing_support::TempDir dir;
  const std::string tiny = Bytes(TinyClip());
  // Guards the cut file made below: if the clip could not be read, a third of nothing would only
  // repeat the empty case.
  ASSERT_GT(tiny.size(), 4000u);
  Write(dir / "text.webm", "This is not a video, only words in a file named like one.\n");
  Write(dir / "empty.webm", "");
  // The header survives, the frames after the first few do not.
  Write(dir / "cut.webm", tiny.substr(0, tiny.size() / 3));
  // A sound file: no picture at all.
  const fs::path tone = SourceDir() / "tests/engine/audio/data/tone.ogg";

  // The first four files fail as soon as they are opened. The cut one starts normally and fails on
  // the way, within the 120 frames that the whole clip would last.
  struct Case {
    const char* name;
    fs::path file;
    int framesToFail;  // 0: at Play
  };
  for (const Case& c : {Case{"missing", dir / "missing.webm", 0}, Case{"not a video", dir / "text.webm", 0},
                        Case{"empty", dir / "empty.webm", 0}, Case{"only sound", tone, 0},
                        Case{"cut short", dir / "cut.webm", 120}}) {
    SCOPED_TRACE(c.name);
    // Log and counters start fresh for each file, so the counts of one below belong to this file
    // alone.
    Log::ClearRecent();
    errors = ends = 0;
    player->SetClip(VideoClip::FromFile(c.file));
    player->Play();
    Frames(c.framesToFail);
    EXPECT_EQ(errors, 1) << "reported once";
    EXPECT_EQ(VideoWarnings(), 1u);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ends, 0) << "a failure is not an ending";
    // Asked again, the same clip does not warn again.
    player->Play();
    Frames(2);
    EXPECT_EQ(VideoWarnings(), 1u);
  }
}

TEST_F(VideoPlayerTest, PlayingWithoutAClipWarnsOnce) {
  // Having no clip takes the same path as an unplayable file: one error event, one warning, and
  // the player stays stopped.
  player->Play();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(VideoWarnings(), 1u);
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
