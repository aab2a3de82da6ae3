// The HUD through the UI controller: buttons reach the player, and the timed help message.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/graphics/ScreenEffects.h"
#include "game/ui/EffectUIController.h"
#include "game/world/PickUpComponent.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;

// Drives the HUD, the help message and the screen effects through the rig, then steps frames to
// find when each change comes. Frames run at sixty a second, so the counts are times: 4 * 60 + 2
// is just over four seconds. Each test loads the scene first, since the rig's parts are used only
// after that.
class GameScreenTest : public PlayerSceneTest {
 protected:
  void LoadWithHelp() { Load(); }
  // Gives "(hidden)" for a closed popup, so text left in it is not taken for a message on show.
  std::string Shown() const {
    return rig.screen->_helpPopup->activeSelf() ? rig.screen->_popupText->text : "(hidden)";
  }
};

TEST_F(GameScreenTest, TheInteractButtonTakesWhatIsInReach) {
  game::PickUpComponent* key = nullptr;
  Load([&] {
    GameObject* go = Box("BronzeKey", {0.0f, 1.6f, 1.5f}, {0.3f, 0.3f, 0.3f});
    key = go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::Key));
  });
  LookAt(key->transform().position());
  Frames(1);
  ASSERT_TRUE(rig.interactButton->IsShown());
  EXPECT_EQ(rig.interactButton->Press(), engine::PressResult::Pressed);
  EXPECT_EQ(rig.probe->FoundItems().size(), 1u);
  // No frame runs between the two presses, so taking the key has to hide the button at once.
  EXPECT_EQ(rig.interactButton->Press(), engine::PressResult::Hidden) << "nothing more in reach";
}

TEST_F(GameScreenTest, DisabledControlsHideTheScreenAndStopTheProbe) {
  Load();
  rig.controller->DisableControls();
  EXPECT_FALSE(rig.screen->IsShown());
  EXPECT_FALSE(rig.mover->enabled());
  EXPECT_FALSE(rig.probe->enabled());
  rig.controller->EnableControls();
  EXPECT_TRUE(rig.screen->IsShown());
  EXPECT_TRUE(rig.mover->enabled());
  EXPECT_TRUE(rig.probe->enabled());
}

TEST_F(GameScreenTest, AHelpMessageWaitsOutItsDelayEvenAfterBeingHidden) {
  LoadWithHelp();
  rig.ui->EnableHelp(true, 5.0f, 4.0f, "The monster is searching");
  Frames(60);
  // Closes the popup but leaves the waiting message alone. One second has passed, and 242 more
  // frames make 302, just past the five-second delay of 300.
  rig.ui->EnableHelp(false, 0.0f, -1.0f, "");
  EXPECT_EQ(Shown(), "(hidden)");
  Frames(4 * 60 + 2);
  EXPECT_EQ(Shown(), "The monster is searching");
  Frames(4 * 60 + 2);
  EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(GameScreenTest, OfTwoHelpMessagesTheFirstDueWinsAndRunsWhilePaused) {
  LoadWithHelp();
  // Asked first but due later. A duration of -1 sets no end, so "first" is still up after 190
  // frames, well past the two seconds at which this one was due.
  rig.ui->EnableHelp(true, 2.0f, -1.0f, "second");
  rig.ui->EnableHelp(true, 1.0f, -1.0f, "first");
  // With game time stopped, the message can only come due if its delay counts real time.
  engine::Time::SetTimeScale(0.0f);
  Frames(70);
  EXPECT_EQ(Shown(), "first");
  Frames(120);
  EXPECT_EQ(Shown(), "first") << "the later one was stopped";
}

}  // namespace

namespace {

using namespace player_test;

class EffectsTest : public PlayerSceneTest {
 protected:
  void LoadWithEffects() {
    Load();
    effects = rig.effects;
  }
  engine::ScreenEffects* effects = nullptr;
};

TEST_F(EffectsTest, TheFearNoiseSwingsBetweenSixAndMinusSixUntilStopped) {
  LoadWithEffects();
  rig.ui->StartFearEffect();
  EXPECT_TRUE(effects->noiseAndGrainEnabled);
  float highest = 0.0f, lowest = 0.0f;
  // The swing moves 12 a second, so rising to 6 and falling to -6 takes 1.5 seconds, and 150
  // frames cover 2.5. One step is 0.2, which is why the peaks are allowed to be off by 0.25.
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    highest = std::max(highest, effects->generalIntensity);
    lowest = std::min(lowest, effects->generalIntensity);
  }
  EXPECT_NEAR(highest, 6.0f, 0.25f);
  EXPECT_NEAR(lowest, -6.0f, 0.25f);
  rig.ui->StartFearEffect();
  // Started again from nothing (the first step of the swing is taken at once).
  EXPECT_LE(std::fabs(effects->generalIntensity), 12.0f / 60.0f + 1e-4f);
  rig.ui->StopFearEffect();
  Frames(5);
  EXPECT_FALSE(effects->noiseAndGrainEnabled);
  EXPECT_EQ(effects->generalIntensity, 0.0f);
}

TEST_F(EffectsTest, ADeathByTheStatueClosesTheEyesAfterOneAndAQuarterSeconds) {
  LoadWithEffects();
  rig.controller->Death(game::DeathType::FearStatue);
  // 74 frames are about 1.23 seconds, one frame short of the 75 that make 1.25, so the lids must
  // not have moved yet.
  Frames(74);
  EXPECT_EQ(effects->eyeLid, 0.0f);
  // At 144 frames, 2.4 seconds after the death, the lids are fully closed.
  Frames(70);
  EXPECT_EQ(effects->eyeLid, 1.0f);
}

}  // namespace
