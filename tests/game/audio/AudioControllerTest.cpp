// The audio service: its stored options, what switching them off really silences, the volumes,
// the fades and the click sounds of the menus.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioController.h"
#include "game/audio/AudioFade.h"
#include "game/audio/UIClickAudio.h"
#include "game/audio/VibrateController.h"
#include "game/player/PlayerAudioController.h"
#include "game/progress/Keys.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

using game::AudioController;
namespace keys = game::keys;

class AudioControllerTest : public testing_support::StoredSettingsTest {
 protected:
  // An ordinary sound of the game: no mixer group of its own.
  engine::AudioSource* EffectSource() {
    auto* source = engine::GameObject::Create("Door")->AddComponent<engine::AudioSource>();
    // With no group of its own the source follows the sounds option and the sounds volume. Tests
    // read its EffectiveGain without playing it.
    source->SetClip(engine::AudioClip::Silent("creak", 2.0f));
    return source;
  }
};

TEST_F(AudioControllerTest, AFreshInstallationPlaysEverythingAndStoresBothVolumes) {
  auto* audio = AudioController::Instance();
  EXPECT_TRUE(audio->MusicEnable());
  EXPECT_TRUE(audio->SoundsEnable());
  EXPECT_TRUE(game::VibrateController::VibrateEnable());
  // Creating the service stores 20 for both volumes. 20 is full volume and gives a gain of 1.
  EXPECT_EQ(engine::Prefs::GetFloat(keys::MusicVolume), 20.0f);
  EXPECT_EQ(engine::Prefs::GetFloat(keys::SoundsVolume), 20.0f);
  EXPECT_FLOAT_EQ(audio->musicSource()->EffectiveGain(), 1.0f);
  EXPECT_FLOAT_EQ(EffectSource()->EffectiveGain(), 1.0f);
}

TEST_F(AudioControllerTest, AStoredOptionOtherThanOnReadsAsOffAndIsSilentFromTheStart) {
  // Both values are written before the service exists, since it takes up the options when it is
  // created. The comparison is exact: a lower-case on is not ON and so reads as off.
  engine::Prefs::SetString(keys::MusicEnable, "on");
  engine::Prefs::SetString(keys::SoundsEnable, "OFF");
  auto* audio = AudioController::Instance();
  EXPECT_FALSE(audio->MusicEnable());
  EXPECT_FALSE(audio->SoundsEnable());
  EXPECT_EQ(audio->musicSource()->EffectiveGain(), 0.0f);
  EXPECT_EQ(audio->soundSource()->EffectiveGain(), 0.0f);
  // This source is created after the option took effect and is silent as well, so the mute is more
  // than one pass over the sources that exist at the time.
  EXPECT_EQ(EffectSource()->EffectiveGain(), 0.0f);
}

TEST_F(AudioControllerTest, EachOptionSilencesWhatItNamesAndNothingElse) {
  auto* audio = AudioController::Instance();
  engine::AudioSource* door = EffectSource();
  audio->SetMusicEnable(false);
  EXPECT_EQ(engine::Prefs::GetString(keys::MusicEnable), "OFF");
  EXPECT_EQ(audio->musicSource()->EffectiveGain(), 0.0f);
  EXPECT_FLOAT_EQ(door->EffectiveGain(), 1.0f);
  audio->SetSoundsEnable(false);
  EXPECT_EQ(door->EffectiveGain(), 0.0f);
  EXPECT_EQ(audio->soundSource()->EffectiveGain(), 0.0f);
  audio->SetMusicEnable(true);
  audio->SetSoundsEnable(true);
  EXPECT_EQ(engine::Prefs::GetString(keys::SoundsEnable), "ON");
  EXPECT_FLOAT_EQ(audio->musicSource()->EffectiveGain(), 1.0f);
  EXPECT_FLOAT_EQ(door->EffectiveGain(), 1.0f);
}

TEST_F(AudioControllerTest, VolumesScaleTheirSoundsAndAreStoredOnlyWhenAsked) {
  auto* audio = AudioController::Instance();
  engine::AudioSource* door = EffectSource();
  // Gain is the volume over 20: 10 gives 0.5 and 5 gives 0.25. The second argument decides whether
  // the value is stored, so the 10 is heard while the settings still hold 20.
  audio->SetSoundsVolume(10.0f, false);
  EXPECT_NEAR(door->EffectiveGain(), 0.5f, 1e-4f);
  EXPECT_EQ(engine::Prefs::GetFloat(keys::SoundsVolume), 20.0f);
  audio->SetSoundsVolume(5.0f, true);
  EXPECT_NEAR(door->EffectiveGain(), 0.25f, 1e-4f);
  EXPECT_EQ(engine::Prefs::GetFloat(keys::SoundsVolume), 5.0f);
  audio->SetMusicVolume(0.0f, true);
  EXPECT_EQ(audio->musicSource()->EffectiveGain(), 0.0f);
  EXPECT_NEAR(door->EffectiveGain(), 0.25f, 1e-4f);
}

TEST_F(AudioControllerTest, MusicPlaysLoopedAtItsVolumeAndSoundsLayerOverEachOther) {
  auto* audio = AudioController::Instance();
  audio->PlayMusic(engine::AudioClip::Silent("theme", 30.0f), true, 0.3f);
  EXPECT_TRUE(audio->musicSource()->isPlaying());
  EXPECT_TRUE(audio->musicSource()->loop);
  EXPECT_FLOAT_EQ(audio->musicSource()->volume, 0.3f);
  audio->PlaySound(engine::AudioClip::Silent("click", 0.1f));
  // The same clip twice counts as two, because a one-shot does not replace one that is still
  // sounding.
  audio->PlaySound(engine::AudioClip::Silent("click", 0.1f));
  EXPECT_EQ(audio->soundSource()->oneShotCount(), 2);
  audio->StopMusic();
  EXPECT_FALSE(audio->musicSource()->isPlaying());
}

TEST_F(AudioControllerTest, TheLevelsMusicIsMusicForTheOptions) {
  auto* player = engine::GameObject::Create("Player");
  auto* voices = player->AddComponent<engine::AudioSource>();
  auto* local = player->AddComponent<engine::AudioSource>();
  auto* playerAudio = player->AddComponent<game::PlayerAudioController>();
  // The player has two sources: spoken lines go to the first, faded music to the second.
  // ChangeGameMusic uses neither and plays through the service's own music source.
  playerAudio->_audioSource = voices;
  playerAudio->_audioSourceMusic = local;
  playerAudio->ChangeGameMusic(engine::AudioClip::Silent("house", 60.0f));
  auto* audio = AudioController::Instance();
  EXPECT_TRUE(audio->musicSource()->isPlaying());
  EXPECT_FLOAT_EQ(audio->musicSource()->volume, game::PlayerAudioController::kGameMusicVolume);
  playerAudio->PlayMusicFaded(engine::AudioClip::Silent("sting", 5.0f), 100.0f, 1.0f);
  // Two frames let the fade lift the local source off zero, as the check that it is still heard
  // needs a gain above nothing.
  Frames(2);
  audio->SetSoundsEnable(false);
  EXPECT_GT(audio->musicSource()->EffectiveGain(), 0.0f) << "sounds off leaves the music";
  EXPECT_GT(local->EffectiveGain(), 0.0f);
  EXPECT_EQ(voices->EffectiveGain(), 0.0f);
  audio->SetMusicEnable(false);
  EXPECT_EQ(audio->musicSource()->EffectiveGain(), 0.0f);
  EXPECT_EQ(local->EffectiveGain(), 0.0f);
  playerAudio->StopGameMusic();
  EXPECT_FALSE(audio->musicSource()->isPlaying());
}

TEST_F(AudioControllerTest, FadesReachTheirVolumeInRealTimeAndThenCallBack) {
  engine::AudioSource* source = EffectSource();
  int done = 0;
  // A target volume of 0 is reached inside StartRoutine, so the callback has run before any frame.
  // The source keeps playing at volume 0.
  source->StartRoutine(game::AudioFade::FadeIn(source, 1.0f, 0.0f, [&] { ++done; }));
  EXPECT_EQ(done, 1) << "a fade to nothing is over at once";
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->volume, 0.0f);

  // The 2.0 is a speed in volume per second: 15 frames at 60 a second are 0.25 s and give 0.5.
  // Full volume takes 30 frames, so the 20 that follow, 35 in total, are enough.
  source->StartRoutine(game::AudioFade::FadeIn(source, 2.0f, 1.0f, [&] { ++done; }));
  engine::Time::SetTimeScale(0.0f);  // a paused game does not hold a fade
  Frames(15);
  EXPECT_NEAR(source->volume, 0.5f, 0.02f);
  Frames(20);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(source->volume, 1.0f);
  // The 4.0 is a speed too: from 1 to 0 takes a quarter of a second, or 15 frames, within the 20
  // run here. At the end the source is stopped, not just turned down.
  source->StartRoutine(game::AudioFade::FadeOut(source, 4.0f, [&] { ++done; }));
  Frames(20);
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioControllerTest, ControlsClickOnUseAndADraggedSliderClicksAtMostEveryEightiethOfASecond) {
  auto* audio = AudioController::Instance();
  // Long enough that no click has ended before the count.
  auto clip = engine::AudioClip::Silent("click", 2.0f);
  auto* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
  game::UIClickAudio::Attach(*button, clip);
  button->onClick.Invoke();
  EXPECT_EQ(audio->soundSource()->oneShotCount(), 1);
  auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
  game::UIClickAudio::Attach(*slider, clip);
  Frames(10);
  for (int i = 1; i <= 6; ++i) {
    // The six values differ, so each call is a real change that could click, and the frame after
    // it spaces the changes a sixtieth of a second apart.
    slider->SetValue(static_cast<float>(i) / 10.0f);
    Frames(1);
  }
  // Six changes in six frames (a tenth of a second) sound twice.
  EXPECT_EQ(audio->soundSource()->oneShotCount(), 3);
}

}  // namespace
