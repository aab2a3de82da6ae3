// The Butcher's voices and footsteps on the silent back end, which keeps the timing of sound.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/enemy/EnemyAnimations.h"
#include "game/enemy/EnemyAudioController.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

using engine::AudioClip;
using engine::GameObject;
using game::AudioVoices;
using game::EnemyAudioController;

// Names the clips stem0, stem1 and so on, so a test can tell from a clip's name which set it was
// drawn from. A count of zero gives an empty list.
std::vector<AudioVoices::Clip> Lines(const std::string& stem, int count, float seconds) {
  std::vector<AudioVoices::Clip> lines;
  for (int i = 0; i < count; ++i) lines.push_back(AudioClip::Silent(stem + std::to_string(i), seconds));
  return lines;
}

class EnemyAudioControllerTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    GameObject* go = GameObject::Create("Butcher");
    // The order of these two calls matters: the controller tells its sources apart by their place
    // on the object, the first for the voice and the second for the steps.
    voice = go->AddComponent<engine::AudioSource>();
    steps = go->AddComponent<engine::AudioSource>();
    audio = go->AddComponent<EnemyAudioController>();
    // Both lists carry the same names, so the checks on names hold whichever of the two is picked.
    audio->_detectPlayerVoices = AudioVoices(Lines("detect", 3, 2.0f), Lines("detect", 3, 2.0f));
    audio->_attackPlayerVoices = AudioVoices(Lines("attack", 2, 1.0f), Lines("attack", 2, 1.0f));
    audio->_footSteps = Lines("step", 5, 0.3f);
    Frames(1);
  }
  engine::AudioSource* voice = nullptr;
  engine::AudioSource* steps = nullptr;
  EnemyAudioController* audio = nullptr;
};

TEST_F(EnemyAudioControllerTest, TakesItsTwoSourcesInOrder) {
  EXPECT_EQ(audio->VoiceSource(), voice);
  EXPECT_EQ(audio->FootStepsSource(), steps);
}

TEST_F(EnemyAudioControllerTest, ASecondVoiceIsRefusedWhileTheFirstPlays) {
  audio->Play(audio->_detectPlayerVoices);
  ASSERT_TRUE(voice->isPlaying());
  const auto first = voice->clip();
  // Twelve frames are 0.2 s, so a line that simply went on is past the 0.15 s checked below, while
  // a restarted one would be near zero. That catches a restart even when the same clip is drawn
  // twice.
  Frames(12);
  audio->Play(audio->_detectPlayerVoices);
  EXPECT_EQ(voice->clip(), first);
  EXPECT_GT(voice->time(), 0.15f) << "the first line goes on, not restarted";
}

TEST_F(EnemyAudioControllerTest, PriorityCutsOffAPlayingVoice) {
  audio->Play(audio->_detectPlayerVoices);
  Frames(12);
  audio->PriorityPlay(audio->_attackPlayerVoices);
  ASSERT_TRUE(voice->isPlaying());
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(voice->clip()->name().rfind("attack", 0), 0u);
  EXPECT_LT(voice->time(), 0.05f);
}

TEST_F(EnemyAudioControllerTest, TheChaseVoiceIsTriedThreeSecondsAfterItIsAskedFor) {
  // Asked every frame, as the chase does; it sounds once the three seconds are over.
  for (int frame = 0; frame < 179; ++frame) {
    // 179 frames make 2.98 s, one frame short of the three seconds. Asking again in each frame
    // must not push the moment back.
    audio->DetectPlayerVoice();
    Frames(1);
    ASSERT_FALSE(voice->isPlaying()) << "frame " << frame;
  }
  // Up to three more frames leave room for rounding in the summed frame times, and the loop stops
  // as soon as the voice sounds.
  for (int frame = 0; frame < 3 && !voice->isPlaying(); ++frame) {
    audio->DetectPlayerVoice();
    Frames(1);
  }
  EXPECT_TRUE(voice->isPlaying());
}

TEST_F(EnemyAudioControllerTest, WalkingStepsAlternateBetweenThePairAndTheMainSet) {
  std::vector<int> picks;
  for (int i = 0; i < 40; ++i) {
    audio->FootStepWalk();
    picks.push_back(audio->LastFootStep());
  }
  EXPECT_GE(picks[0], 2) << "a level starts on the main set";
  // Clips 0 and 1 are the pair and 2 to 4 the main set, so "greater than 1" tells the set, and it
  // has to flip at each step.
  for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i] > 1, picks[i - 1] > 1) << "step " << i;
  EXPECT_GT(steps->oneShotCount(), 0);
  std::set<int> running;
  for (int i = 0; i < 40; ++i) {
    audio->FootStepRun();
    // LastFootStep still gives the last walking pick here, so forty running steps add one value to
    // the set.
    running.insert(audio->LastFootStep());
  }
  EXPECT_EQ(running.size(), 1u) << "running steps leave the walking memory alone";
}

TEST_F(EnemyAudioControllerTest, VolumeAndMute) {
  audio->ChangeAudioSourceVolume(0.2f);
  EXPECT_FLOAT_EQ(voice->volume, 0.2f);
  EXPECT_FLOAT_EQ(steps->volume, 0.2f);
  audio->MuteVoice();
  // Muting switches the source component off and does not touch its volume.
  EXPECT_FALSE(voice->enabled());
  audio->UnMuteVoice();
  EXPECT_TRUE(voice->enabled());
}

TEST(EnemyAnimationsTest, AttacksAreBackhandOrDownwardWithEqualOdds) {
  // A fixed seed makes the draws, and so the count below, the same on each run.
  engine::Engine engine(engine::EngineOptions{.seed = 7});
  GameObject* model = GameObject::Create("Model");
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* t : {"AttackBackhand", "AttackDownward"}) controller->AddTrigger(t);
  model->AddComponent<engine::Animator>()->SetController(controller);
  auto* animations = model->AddComponent<game::EnemyAnimations>();
  int backhand = 0;
  int landed = 0;
  for (int i = 0; i < 1000; ++i) {
    // Only the first attack carries a callback. The 999 that follow in the same frame pass none,
    // and they must not cancel it or make it fire twice.
    animations->Attack(i == 0 ? std::function<void()>([&] { ++landed; }) : nullptr);
    backhand += std::string(animations->LastAttack()) == "AttackBackhand" ? 1 : 0;
  }
  // Even odds give 500 of 1000 with a standard deviation near 16, so the bounds lie almost four
  // deviations out.
  EXPECT_GT(backhand, 440);
  EXPECT_LT(backhand, 560);
  engine.RunFrames(38);  // 0.633 s
  EXPECT_EQ(landed, 0);
  // Forty frames in all are 0.667 s, just past the 0.65 s.
  engine.RunFrames(2);
  EXPECT_EQ(landed, 1) << "the blow lands 0.65 s after the attack";
}

}  // namespace
