// Voice banks: the rest after a line, priority lines and the language of the lines.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioVoices.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerAudioController.h"
#include "tests/support/EngineFixture.h"

namespace {

class VoicesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = engine::GameObject::Create("Voice");
    source = go->AddComponent<engine::AudioSource>();
    audio = go->AddComponent<game::PlayerAudioController>();
    audio->_audioSource = source;
  }
  using GameObject = engine::GameObject;
  static game::AudioVoices Bank(bool resetWhenShot) {
    return game::AudioVoices({engine::AudioClip::Silent("en1", 1.0f), engine::AudioClip::Silent("en2", 1.0f)},
                             {engine::AudioClip::Silent("ru1", 1.0f)}, 2.0f, 5.0f, resetWhenShot);
  }
  engine::AudioSource* source = nullptr;
  game::PlayerAudioController* audio = nullptr;
};

TEST_F(VoicesTest, ABankRestsBetweenTwoToFiveSecondsAfterALine) {
  game::AudioVoices bank = Bank(false);
  audio->Play(bank);
  ASSERT_TRUE(source->isPlaying());
  const auto first = source->clip();
  EXPECT_TRUE(bank.InDelay());
  // The line ends after 1 s; the bank still rests, so a second play says nothing.
  Frames(90);
  EXPECT_FALSE(source->isPlaying());
  audio->Play(bank);
  EXPECT_FALSE(source->isPlaying());
  int frames = 90;
  while (bank.InDelay() && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 301);
  audio->Play(bank);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NE(first, nullptr);
}

TEST_F(VoicesTest, ABankThatResetsOnEveryShotSpeaksAgainOnceTheSourceIsSilent) {
  game::AudioVoices bank = Bank(true);
  audio->Play(bank);
  Frames(70);
  ASSERT_TRUE(bank.InDelay());
  ASSERT_FALSE(source->isPlaying());
  audio->Play(bank);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(VoicesTest, APriorityLineCutsTheCurrentOneAndIgnoresTheRest) {
  game::AudioVoices bank = Bank(false);
  audio->Play(bank);
  Frames(10);
  audio->PriorityPlay(bank);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.0f, 1e-3f);
}

TEST_F(VoicesTest, RussianLinesComeOnlyFromTheRussianList) {
  game::Localization::Instance()->SetEnglish(false);
  game::AudioVoices bank = Bank(true);
  for (int i = 0; i < 5; ++i) {
    source->Stop();
    audio->Play(bank);
    EXPECT_EQ(source->clip()->name(), "ru1");
  }
}

// A bank that belongs to someone else (a fear zone's gasp on the player's controller) may go
// while its line rests; the rest then ends with nobody to tell.
TEST_F(VoicesTest, ABankMayGoWhileItsLineRests) {
  struct Holder : engine::Component {
    game::AudioVoices bank;
  };
  auto* holder = GameObject::Create("FearZone")->AddComponent<Holder>();
  holder->bank = Bank(false);
  audio->Play(holder->bank);
  ASSERT_TRUE(holder->bank.InDelay());
  engine::Destroy(&holder->gameObject());
  Frames(6 * 60);
  EXPECT_FALSE(source->isPlaying());
  game::AudioVoices next = Bank(false);
  audio->Play(next);
  EXPECT_TRUE(source->isPlaying()) << "the controller speaks on";
}

// Copies rest on their own; a rest whose routine is stopped (its owner switched off) is over.
TEST_F(VoicesTest, RestsBelongToTheirBankAndEndWithTheirRoutine) {
  game::AudioVoices bank = Bank(false);
  audio->Play(bank);
  const game::AudioVoices copy = bank;
  EXPECT_TRUE(copy.InDelay()) << "copied mid-rest";
  bank.ResetDelay();
  EXPECT_TRUE(copy.InDelay()) << "a rest of its own";

  source->Stop();
  audio->Play(bank);
  ASSERT_TRUE(bank.InDelay());
  audio->gameObject().SetActive(false);
  EXPECT_FALSE(bank.InDelay());
}

}  // namespace
