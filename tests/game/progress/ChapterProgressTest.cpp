// Chapter progress from the menu's chapter panel and after a death: which chapters count as
// reached, what each start writes, and the restart button's wait.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/core/SettingsTest.h"
#include "game/progress/Keys.h"
#include "game/progress/Progress.h"
#include "game/progress/RestartChapterBtn.h"
#include "game/progress/SaveGameProgress.h"
#include "game/ui/UIController.h"
#include "tests/game/world/WorldScene.h"

namespace {

using engine::Prefs;
using game::ChapterNumber;
using game::GameQuality;
using game::RestartChapterBtn;
using world_test::GameObject;

// Makes a button for one chapter, under the panel when a parent is given and on its own otherwise.
RestartChapterBtn* Button(ChapterNumber chapter, engine::Transform* parent = nullptr) {
  auto* button = GameObject::Create(std::string(game::NameOf(chapter)), parent)->AddComponent<RestartChapterBtn>();
  button->_chapter = chapter;
  return button;
}

// One row of the reach table: the settings stored beforehand, the level then chosen, and whether
// the chapter's button must count as reached.
struct ReachCase {
  const char* name;
  ChapterNumber chapter;
  std::vector<std::pair<std::string, std::string>> stored;
  GameQuality level;
  bool reached;
};

class ReachRuleTest : public world_test::WorldTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(ReachRuleTest, FollowsTheKeysOfTheCurrentLevel) {
  const ReachCase& c = GetParam();
  for (const auto& [key, value] : c.stored) Prefs::SetString(key, value);
  game::ComplexityController::SetComplexity(c.level);
  EXPECT_EQ(Button(c.chapter)->chapterReached(), c.reached);
}

// Beyond chapter one, a chapter is reached through the key of the one before it at the same level:
// ReachedChapterTwoHard opens three on Hard and not on Normal. Continue needs both a done chapter
// and a ContinueQuality equal to the level.
INSTANTIATE_TEST_SUITE_P(
    Chapters, ReachRuleTest,
    testing::Values(ReachCase{"one always", ChapterNumber::One, {}, GameQuality::Insane, true},
                    ReachCase{"two without keys", ChapterNumber::Two, {}, GameQuality::Normal, false},
                    ReachCase{"three after two on hard", ChapterNumber::Three, {{"ReachedChapterTwoHard", "Yes"}}, GameQuality::Hard, true},
                    ReachCase{"three on another level", ChapterNumber::Three, {{"ReachedChapterTwoHard", "Yes"}}, GameQuality::Normal, false},
                    ReachCase{"five after four", ChapterNumber::Five, {{"ReachedChapterFourthNormal", "Yes"}}, GameQuality::Normal, true},
                    ReachCase{"continue", ChapterNumber::Continue, {{"ChapterOne", "Done"}, {"ContinueQuality", "Hard"}}, GameQuality::Hard, true},
                    ReachCase{"continue at another level", ChapterNumber::Continue, {{"ChapterOne", "Done"}, {"ContinueQuality", "Hard"}}, GameQuality::Normal, false},
                    ReachCase{"continue after the game was finished", ChapterNumber::Continue, {{"ContinueQuality", "Normal"}}, GameQuality::Normal, false},
                    ReachCase{"ghost never", ChapterNumber::Ghost, {{"ChapterOne", "Done"}}, GameQuality::Normal, false}),
    testing_support::CaseName{});

// Builds a hidden panel with three buttons and replaces the loading scene by a counter, so a test
// can tell whether a start really led to a load.
class ChapterPanelTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    mode = GameObject::Create("Mode")->AddComponent<game::EnemyBehaviourController>();
    engine::SceneManager::Register("Loading", [this](engine::Scene&) { ++loads; });
    GameObject* go = GameObject::Create("Panel");
    go->SetActive(false);
    panel = go->AddComponent<game::Progress>();
    for (ChapterNumber chapter : {ChapterNumber::Two, ChapterNumber::Three, ChapterNumber::Continue})
      panel->_chapterBtns.emplace_back(Button(chapter, &go->transform()));
  }
  // The order is the one SetUp fills: 0 is chapter two, 1 is chapter three and 2 is Continue.
  RestartChapterBtn* At(std::size_t i) const { return panel->_chapterBtns[i].get(); }
  // A start only asks for the scene, so a frame has to pass before the load count is read.
  void Load() { Frames(1); }

  game::EnemyBehaviourController* mode = nullptr;
  game::Progress* panel = nullptr;
  int loads = 0;
};

TEST_F(ChapterPanelTest, StartingAChapterMarksExactlyTheChaptersBeforeIt) {
  panel->Show();
  // Button 1 is chapter three, so one and two are marked as done, while three, which is about to
  // be played, gets no key.
  At(1)->Click();
  EXPECT_EQ(panel->LoadChapter(), ChapterNumber::Three);
  EXPECT_EQ(mode->CurrentState(), game::ButcherBehaviourEnum::Normal);
  Load();  // the menu goes with its panel
  EXPECT_EQ(loads, 1) << "through the loading scene";
  EXPECT_EQ(Prefs::GetString("ChapterOne"), "Done");
  EXPECT_EQ(Prefs::GetString("ChapterTwo"), "Done");
  EXPECT_FALSE(Prefs::HasKey("ChapterThree"));
  EXPECT_TRUE(Prefs::HasKey("ShownChaperBtn"));
}

TEST_F(ChapterPanelTest, ContinueKeepsTheKeysAndGhostModeClearsThem) {
  panel->StartFromChapter(ChapterNumber::Continue);
  EXPECT_TRUE(Prefs::Store().All().empty()) << "continue with nothing done changes no key";
  // Seeds both kinds of key: the marks of the current run, which ghost mode removes, and a reached
  // key, which outlives the run.
  Prefs::SetString("ChapterOne", "Done");
  Prefs::SetString("ShownChaperBtn", "");
  Prefs::SetString("ReachedChapterOneNormal", "Yes");
  panel->GhostMode();
  EXPECT_EQ(mode->CurrentState(), game::ButcherBehaviourEnum::Ghost);
  EXPECT_FALSE(Prefs::HasKey("ChapterOne"));
  EXPECT_FALSE(Prefs::HasKey("ShownChaperBtn"));
  EXPECT_TRUE(Prefs::HasKey("ReachedChapterOneNormal"));
  // No frame passes between the two starts, yet both loads are counted after this single step: the
  // second request does not replace the first.
  Load();
  EXPECT_EQ(loads, 2) << "each start loads the level";
}

TEST_F(ChapterPanelTest, ReachedButtonsWaitAfterALevelChangeUntilThePanelReopens) {
  Prefs::SetString("ReachedChapterOneNormal", "Yes");  // two is reached on Normal
  panel->Show();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(At(i)->StateLook(), RestartChapterBtn::Look::Usable) << "every chapter can start";
  // Just over five seconds at 60 frames a second, so a wait begun when the panel opened would be
  // over by now; the one seen next comes from the level change.
  Frames(310);
  panel->OnQualityChanged();
  EXPECT_EQ(At(0)->StateLook(), RestartChapterBtn::Look::Waiting) << "reached at this level: waiting";
  // Chapter three lacks its key on Normal, so it is not reached and the level change does not make
  // it wait.
  EXPECT_EQ(At(1)->StateLook(), RestartChapterBtn::Look::Usable);
  At(0)->Click();
  Load();
  EXPECT_EQ(loads, 0) << "a waiting button does not start";
  panel->Hide();
  panel->Show();
  // Reopening drops the wait at once: no frame is stepped between Hide and this check.
  EXPECT_EQ(At(0)->StateLook(), RestartChapterBtn::Look::Usable);
}

TEST_F(ChapterPanelTest, TheDeathScreenButtonWaitsFiveSecondsThenRestarts) {
  // Waking is held back until the HUD and the save component both exist, so that neither wakes
  // without the other.
  engine().BeginDeferredAwake();
  auto* ui = MakeUi();
  GameObject::Create("SaveGameProgress")->AddComponent<game::SaveGameProgress>();
  engine().EndDeferredAwake();
  Prefs::SetString("ChapterOne", "Done");
  ui->GameOver(game::DeathType::Butcher);
  EXPECT_FALSE(ui->SaveGameButtonActive());
  // 290 frames are about 4.8 s and the 20 that follow bring it to 5.2 s, so the two checks stand
  // on either side of the five-second wait.
  Frames(290);
  EXPECT_FALSE(ui->SaveGameButtonActive());
  Frames(20);
  EXPECT_TRUE(ui->SaveGameButtonActive());
  ui->RestartWhitSaveGame();
  Load();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(Prefs::GetString("ChapterOne"), "Done") << "the chapter keys stay as they are";
}

TEST_F(ChapterPanelTest, WithoutAdsTheDeathScreenButtonIsUsableAtOnce) {
  engine().BeginDeferredAwake();
  auto* ui = MakeUi();
  GameObject::Create("SaveGameProgress")->AddComponent<game::SaveGameProgress>();
  auto* tuning = GameObject::Create("Tuning")->AddComponent<game::SettingsTest>();
  engine().EndDeferredAwake();
  // Ads are turned off before the death, and the button is then usable in the same frame as
  // GameOver, with no time stepped.
  tuning->OnAdsToggle(false);
  ui->GameOver(game::DeathType::Butcher);
  EXPECT_TRUE(ui->SaveGameButtonActive());
}

}  // namespace
