/*
 * Pins down how a mixer turns decibel settings into linear gain. Settings go in through exposed
 * names, and a group's effective gain combines its own volume with those of the groups above it up
 * to "Master", which exists without being added. The later tests cover refused names, the lifetime
 * of a group handle, and lookup of mixers registered with the audio system.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

TEST(AudioMixer, GroupGainIsTheProductOfTheChainInDecibels) {
  auto mixer = AudioMixer::Create("Effects");
  auto sounds = mixer->AddGroup("Sounds");
  auto voices = mixer->AddGroup("Voices", "Sounds");
  mixer->ExposeVolume("MasterVolume", "Master");
  mixer->ExposeVolume("SoundsVolume", "Sounds");
  mixer->ExposeVolume("VoicesVolume", "Voices");

  struct Case {
    float master, sounds, voices, expected;
  };
  // Volumes add up in decibels and become a gain of 10^(dB/20). In the fourth row -20 - 20 + 20 =
  // -20 dB, which is 0.1.
  const Case cases[] = {
      {0, 0, 0, 1.0f},
      {0, -6.0206f, 0, 0.5f},
      {-20, 0, 0, 0.1f},
      {-20, -20, 20, 0.1f},
      {6.0206f, -6.0206f, -6.0206f, 0.5f},
      {0, AudioMixer::kMinVolumeDb, 20, 0.0f},  // the floor is silence, whatever is below it
      {0, -200, 0, 0.0f},                         // clamped to the floor
      {0, 0, 40, 10.0f},                          // and to the top (+20 dB)
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer->SetFloat("MasterVolume", c.master));
    ASSERT_TRUE(mixer->SetFloat("SoundsVolume", c.sounds));
    ASSERT_TRUE(mixer->SetFloat("VoicesVolume", c.voices));
    // The tolerance is relative plus a small absolute part, so rows that expect 0 still get a
    // non-zero margin.
    EXPECT_NEAR(voices->effectiveGain(), c.expected, c.expected * 1e-4f + 1e-6f)
        << c.master << " / " << c.sounds << " / " << c.voices;
  }
  // The last row left "Voices" at its top, yet its parent stays at 1: a child's volume does not
  // travel upwards.
  EXPECT_NEAR(sounds->effectiveGain(), 1.0f, 1e-6f);
}

TEST(AudioMixer, ExposedParametersReadBackAndUnknownOnesAreRefused) {
  auto mixer = AudioMixer::Create("Music");
  mixer->AddGroup("Music");
  ASSERT_TRUE(mixer->ExposeVolume("MusicVolume", "Music"));
  EXPECT_FALSE(mixer->ExposeVolume("Other", "NoSuchGroup"));

  // Starts at a value the mixer would not report, so reading 0 proves that the call wrote it.
  float db = 123.0f;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, 0.0f);
  mixer->SetFloat("MusicVolume", -80.0f);
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", db));
  EXPECT_FLOAT_EQ(db, -80.0f);
  EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
  mixer->GetFloat("MusicVolume", db);
  EXPECT_FLOAT_EQ(db, 0.0f);

  float untouched = 5.0f;
  EXPECT_FALSE(mixer->SetFloat("SoundsVolume", -10.0f));
  EXPECT_FALSE(mixer->GetFloat("SoundsVolume", untouched));
  EXPECT_FLOAT_EQ(untouched, 5.0f);
  EXPECT_EQ(mixer->AddGroup("Lost", "Nowhere"), nullptr);
  EXPECT_EQ(mixer->AddGroup("Music")->name(), "Music") << "adding again answers the group there";
}

TEST(AudioMixer, AGroupHandleKeepsItsMixerAlive) {
  std::shared_ptr<AudioMixerGroup> group;
  {
    auto mixer = AudioMixer::Create("Temp");
    group = mixer->AddGroup("Steps");
    mixer->ExposeVolume("StepsVolume", "Steps");
    mixer->SetFloat("StepsVolume", -20.0f);
  }
  // The local mixer handle went with the block above, so the group itself has to keep the mixer
  // reachable.
  EXPECT_EQ(group->audioMixer().name(), "Temp");
  EXPECT_NEAR(group->effectiveGain(), 0.1f, 1e-6f);
}

class MixerRegistryTest : public testing_support::EngineTest {};

TEST_F(MixerRegistryTest, MixersAreFoundByTheirResourcePath) {
  auto& audio = engine().System<AudioSystem>();
  auto music = AudioMixer::Create("Music");
  audio.RegisterMixer("Mixers/Music", music);
  EXPECT_EQ(audio.FindMixer("Mixers/Music"), music);
  EXPECT_EQ(audio.FindMixer("Mixers/Effects"), nullptr);
}

}  // namespace
