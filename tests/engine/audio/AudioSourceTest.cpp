/*
 * Exercises audio sources frame by frame against a silent back end that records starts, voices,
 * gains and positions instead of making sound. A frame lasts 1/60 s here, so a one-second clip
 * ends on its 60th frame, and most tests check the frame before the end as well as the end itself.
 * Sources push their state to voices, mixer groups scale the gain, and the listener can pause or
 * scale the whole output. The last test swaps the back end while a source is playing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Gives each test one source on an object named "Voice", a clip of 60 frames and a shorter one of
// 30. The object and source are raw pointers that must not be used once a destroy has taken
// effect.
class AudioSourceTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    speaker = GameObject::Create("Voice");
    source = speaker->AddComponent<AudioSource>();
    line = AudioClip::Silent("player_pickup_1", 1.0f);
    blow = AudioClip::Silent("hit", 0.5f);
  }
  // Reaches the silent back end through the audio system. The back end swap test does not use it
  // after the swap and reads the new back end through its own pointer.
  SilentAudioBackend& silent() { return *engine().System<AudioSystem>().silentBackend(); }

  GameObject* speaker = nullptr;
  AudioSource* source = nullptr;
  std::shared_ptr<const AudioClip> line;
  std::shared_ptr<const AudioClip> blow;
};

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInRealTimeEvenWithTheClockStopped) {
  // Both passes must take the same 60 frames. With a time scale of 0 the clip would never end if
  // it followed game time.
  for (float scale : {1.0f, 0.0f}) {
    Time::SetTimeScale(scale);
    source->SetClip(line);
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "at once, in the frame it was asked";
    Frames(59);
    EXPECT_TRUE(source->isPlaying()) << "scale " << scale;
    EXPECT_NEAR(source->time(), 59.0f / 60.0f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "scale " << scale;
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
  }
  // One start per time scale, so replaying the same clip counts as a new start.
  EXPECT_EQ(silent().StartCount("player_pickup_1"), 2u);
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverAndPitchChangesTheDuration) {
  source->SetClip(line);
  source->Play();
  Frames(30);
  // Restarts halfway through. Had the clip gone on from frame 30, it would be over long before the
  // 59 frames below.
  source->Play();
  Frames(59);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());

  // At double pitch the 60-frame clip lasts 30 frames.
  source->pitch = 2.0f;
  source->Play();
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying()) << "twice as fast, half as long";
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAndAreCountedUntilTheyEnd) {
  source->SetClip(line);
  source->Play();
  source->PlayOneShot(blow);
  source->PlayOneShot(blow, 0.5f);
  Frames(10);
  // Runs for 120 frames from frame 10, so it ends at frame 130, well after the clip's end at frame
  // 60.
  source->PlayOneShot(AudioClip::Silent("long", 2.0f));
  EXPECT_EQ(source->oneShotCount(), 3);
  EXPECT_EQ(source->clip(), line) << "a one-shot leaves the clip alone";
  // Three one-shots and the clip itself hold a voice each.
  EXPECT_EQ(silent().voiceCount(), 4u);

  Frames(20);  // the two blows are over
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_EQ(silent().voiceCount(), 2u) << "finished one-shots let their voices go";
  Frames(60);  // the clip is over, the long one-shot is not
  EXPECT_TRUE(source->isPlaying());
  // Brings the total to 150 frames, past the long one-shot's end at 130.
  Frames(60);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotCount(), 0);
  EXPECT_EQ(silent().startCount(), 4u);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedOrUntilLoopingIsSwitchedOff) {
  source->SetClip(line);
  source->loop = true;
  source->Play();
  // Ten whole passes. The 15 frames that follow put the source a quarter into the eleventh, which
  // leaves 45 frames to play once looping is off.
  Frames(600);
  EXPECT_TRUE(source->isPlaying());
  Frames(15);
  source->loop = false;  // the current pass plays out
  Frames(44);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  source->PlayOneShot(blow);
  Frames(5);
  source->Stop();
  EXPECT_FALSE(source->isPlaying()) << "stop silences the clip and every one-shot at once";
  EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOnFromIt) {
  source->SetClip(line);
  source->Play();
  Frames(30);
  source->Pause();
  // A source's own pause reads as not playing, unlike the listener's pause, under which a held
  // source still reads as playing.
  EXPECT_FALSE(source->isPlaying());
  // Twice the clip's length goes by without moving the place, so 30 frames remain after the pause.
  Frames(120);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Frames(29);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsAllButThoseThatIgnoreIt) {
  auto* menu = GameObject::Create("MenuClick")->AddComponent<AudioSource>();
  menu->ignoreListenerPause = true;
  source->SetClip(line);
  source->Play();
  Frames(30);
  AudioListener::SetPause(true);
  menu->PlayOneShot(blow);
  source->PlayOneShot(blow);  // started during the pause: held from the start
  // Long enough for a 30-frame one-shot to finish if it is not held: the menu's does, the
  // speaker's does not.
  Frames(60);
  EXPECT_TRUE(source->isPlaying()) << "held, not finished";
  EXPECT_EQ(source->oneShotCount(), 1);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  EXPECT_FALSE(menu->isPlaying()) << "the menu's click played out during the pause";
  AudioListener::SetPause(false);
  EXPECT_FALSE(AudioListener::pause());
  // The clip has 30 frames left and the held one-shot has its full 30, so both end together.
  Frames(30);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilentAndPlayOnAwakePlaysWhenEnabled) {
  source->SetClip(line);
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(silent().voiceCount(), 0u);
  // Playing while disabled is refused with a warning that names the object, and nothing is kept
  // for later: the start seen below comes from playOnAwake.
  source->Play();
  source->PlayOneShot(blow);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "Can not play a disabled audio source on Voice"));

  source->playOnAwake = true;
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());

  speaker->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  speaker->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "each activation plays it again";

  Destroy(speaker);
  // Destruction takes effect at the end of a frame, so one has to pass before the voices are
  // counted.
  Frames(1);
  EXPECT_EQ(silent().voiceCount(), 0u) << "a destroyed source leaves no voice behind";
}

TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWhereTheNextPlayStarts) {
  source->SetClip(line);
  source->SetTime(0.75f);
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  source->Play();
  // Starting at 0.75 s leaves 0.25 s, which is 15 frames.
  Frames(14);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  Frames(6);
  source->SetClip(blow);  // a new clip stops the old one
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  Frames(30);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NoClipOrNullOneShotPlaysNothing) {
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->oneShotCount(), 0);
  // Neither a missing clip nor a null one-shot reaches the back end at all.
  EXPECT_EQ(silent().startCount(), 0u);
}

TEST_F(AudioSourceTest, GainsVolumesAndPositionsReachTheBackEnd) {
  auto effects = AudioMixer::Create("Effects");
  auto sounds = effects->AddGroup("Sounds");
  auto steps = effects->AddGroup("Footsteps", "Sounds");
  ASSERT_TRUE(effects->ExposeVolume("SoundsVolume", "Sounds"));
  // Set on the parent of the source's group, so the gain below also proves that the chain is
  // followed: 3.0 * 0.1 = 0.3.
  effects->SetFloat("SoundsVolume", -20.0f);  // a tenth
  source->outputAudioMixerGroup = steps;
  source->volume = 3.0f;  // the heartbeat's volume goes through as it is
  source->spatialBlend = 1.0f;
  speaker->transform().SetPosition({4, 1, -2});
  source->SetClip(line);
  source->loop = true;
  source->Play();
  Frames(1);

  // Taken from the latest start and kept, so the later checks follow the same voice through
  // changes made while it plays.
  const AudioVoice voice = silent().started().back().voice;
  EXPECT_NEAR(silent().Gain(voice), 0.3f, 1e-5f);
  EXPECT_NEAR(source->EffectiveGain(), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(silent().Spatial(voice).position.x, 4.0f);
  EXPECT_FLOAT_EQ(silent().Spatial(voice).spatialBlend, 1.0f);
  EXPECT_TRUE(silent().Loops(voice));

  effects->SetFloat("SoundsVolume", AudioMixer::kMinVolumeDb);
  speaker->transform().SetPosition({0, 0, 7});
  Frames(1);
  EXPECT_FLOAT_EQ(silent().Gain(voice), 0.0f) << "the mixer's floor silences";
  EXPECT_FLOAT_EQ(silent().Spatial(voice).position.z, 7.0f);
  EXPECT_TRUE(source->isPlaying()) << "a silenced source still keeps its time";

  source->mute = true;
  // Lifts the mixer off its floor again, so the zero gain that follows can come from the mute
  // alone.
  effects->SetFloat("SoundsVolume", 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(silent().Gain(voice), 0.0f);
}

TEST_F(AudioSourceTest, TheLastEnabledListenerHearsAndTwoAreWarnedAbout) {
  GameObject* camera = GameObject::Create("Camera");
  camera->transform().SetPosition({1, 2, 3});
  camera->AddComponent<AudioListener>();
  Frames(1);
  EXPECT_FLOAT_EQ(silent().listenerPosition().y, 2.0f);
  // Guards against a false alarm: a single listener must not raise the warning expected further
  // down.
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, "More than one audio listener is active; the one on Cutscene hears"));

  GameObject* cutscene = GameObject::Create("Cutscene");
  cutscene->transform().SetPosition({9, 9, 9});
  auto* second = cutscene->AddComponent<AudioListener>();
  AudioListener::SetVolume(0.5f);
  Frames(1);
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "More than one audio listener is active; the one on Cutscene hears"));
  EXPECT_FLOAT_EQ(silent().listenerPosition().x, 9.0f);
  EXPECT_FLOAT_EQ(silent().listenerGain(), 0.5f);
  // Hearing falls back to the camera's listener, which was enabled all along.
  second->SetEnabled(false);
  Frames(1);
  EXPECT_FLOAT_EQ(silent().listenerPosition().x, 1.0f);
}

// A device back end stand-in that only counts what it was asked to do.
class CountingBackend : public SilentAudioBackend {
 public:
  const char* name() const override { return "counting"; }
};

TEST_F(AudioSourceTest, ANewBackEndTakesOverAndOldVoicesAreForgotten) {
  source->SetClip(line);
  source->loop = true;
  source->Play();
  Frames(2);
  auto owned = std::make_unique<CountingBackend>();
  // Ownership moves to the audio system in the next step, so this pointer is kept for reading the
  // counts afterwards.
  CountingBackend* device = owned.get();
  engine().System<AudioSystem>().SetBackend(std::move(owned));
  EXPECT_FALSE(source->isPlaying());
  // The source is not carried over to the new back end by itself. It has to be played again, which
  // gives exactly one start and one voice there.
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(device->startCount(), 1u);
  EXPECT_EQ(device->voiceCount(), 1u);
  Frames(120);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
