// The sequencer: which chapters a level starts with, how the player wakes, the title's delay and
// the goal line, what a finished chapter stores, and the end of the game.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/progress/Keys.h"
#include "game/quests/EventTrigger.h"
#include "game/quests/GameActions.h"
#include "game/quests/QuestSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"
#include "tests/game/world/WorldScene.h"

namespace quests_test {
namespace {

using engine::Prefs;
using game::QuestSystem;
using world_test::GameObject;

// A chapter that records what the sequencer did to it.
class RecordingQuest : public game::QuestSystems::Quest {
 public:
  // Each hook appends its own name and a space, so comparing the whole string checks order and
  // repeats as well as presence.
  void Init() override { log += "Init "; }
  void Starting() override {
    log += "Starting ";
    // Puts up the chapter's first task line, which Tasks() later reads back. Build gives each
    // chapter exactly one line, so 0 is the only valid index.
    AddTaskText(Task(0));
  }
  void EndQuest() override { log += "EndQuest "; }
  void OnPickUp(game::PickUpComponent*) override { ++pickUps; }
  void OnEventTriggerEnter(game::EventTrigger*) override { ++triggers; }
  std::string log;
  int pickUps = 0;
  int triggers = 0;
};

// The level is made by Build rather than in SetUp, because the tests must first store finished
// chapters, the quality or the ghost mode that the sequencer starts from.
class QuestSystemTest : public world_test::WorldTest {
 protected:
  void Build() {
    GameObject* ui = GameObject::Create("UI");
    // Components added from here on wake only at EndDeferredAwake. The sequencer therefore wakes
    // with its chapter list, goal text and screen references already filled in.
    engine().BeginDeferredAwake();
    controller = ui->AddComponent<game::UIController>();
    controller->_freezeOnStart = false;
    auto* screen = GameObject::Create("GameScreen")->AddComponent<game::GameScreenUIController>();
    GameObject* message = GameObject::Create("Message", &screen->transform());
    title = message->AddComponent<engine::Text>();
    // Hidden from the start, because TitleAfter takes the message object becoming active as the
    // sign that the title is shown.
    message->SetActive(false);
    screen->_massageText = engine::Ref<engine::Text>(title);
    controller->_gameScreenUIController = engine::Ref<game::GameScreenUIController>(screen);
    actions = GameObject::Create("GameActions")->AddComponent<game::GameActions>();
    GameObject* go = GameObject::Create("QuestSystem");
    quests = go->AddComponent<QuestSystem>();
    quests->_questTargetText = game::LocalizatedText("Сбежать", "Escape the house");
    // One id serves as object name, chapter id, storage key and part of both texts, so
    // expectations can be built from it: ChapterThree has the title "Chapter ChapterThree" and the
    // task "task of ChapterThree".
    for (std::string_view id : game::keys::ChapterKeys) {
      auto* chapter = GameObject::Create(std::string(id))->AddComponent<RecordingQuest>();
      chapter->_id = std::string(id);
      chapter->_questName = game::LocalizatedText("Глава " + chapter->_id, "Chapter " + chapter->_id);
      chapter->_taskTexts = {game::LocalizatedText("задача", "task of " + chapter->_id)};
      chapters.push_back(chapter);
      // Both lists grow together, so chapters[i] is the sequencer's chapter i and the tests can
      // use the same index for both.
      quests->_quests.emplace_back(chapter);
    }
    engine().EndDeferredAwake();
    // TitleAfter does not count this frame. The loss is about 0.017 s, inside the 0.05 s the tests
    // allow.
    Frames(1);
  }
  // Reads the English side of each line, so the result does not depend on the language in use, and
  // keeps the order in which the lines are listed.
  std::vector<std::string> Tasks() const {
    std::vector<std::string> out;
    for (const auto& line : controller->TaskTexts()) out.push_back(line.EngText());
    return out;
  }

  // Seconds until the title shows (-1 when it does not within 10 seconds).
  float TitleAfter() {
    // The title is checked before each frame runs, so one already showing gives 0 and one that
    // appears during the 60th frame gives 1.0. It stays up afterwards, so a second measurement
    // must hide it first.
    for (int frame = 0; frame < 600; ++frame) {
      if (title->gameObject().activeSelf()) return static_cast<float>(frame) / 60.0f;
      Frames(1);
    }
    return -1.0f;
  }

  engine::Text* title = nullptr;
  game::UIController* controller = nullptr;
  game::GameActions* actions = nullptr;
  QuestSystem* quests = nullptr;
  std::vector<RecordingQuest*> chapters;
};

struct StartCase {
  const char* name;
  // Also the index of the chapter that should be current, so it may be 4 at most with five
  // chapters.
  int done;  // chapters stored as done
  const char* awakening;
  bool goalLine;
  float titleDelay;  // seconds
};

class LevelStartTest : public QuestSystemTest, public testing::WithParamInterface<StartCase> {};

TEST_P(LevelStartTest, SkipsTheDoneChaptersAndWakesThePlayerAccordingly) {
  const StartCase& c = GetParam();
  // Has to come before Build: the sequencer decides what to skip as the level wakes.
  for (int i = 0; i < c.done; ++i) Prefs::SetString(game::keys::ChapterKeys[i], "Done");
  Build();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(chapters[i]->_id);
    // With two done, chapters one and two log only EndQuest and are never initialised, three logs
    // Init then Starting, and four and five log Init alone.
    if (i < c.done)
      EXPECT_EQ(chapters[i]->log, "EndQuest ");
    else if (i == c.done)
      EXPECT_EQ(chapters[i]->log, "Init Starting ");
    else
      EXPECT_EQ(chapters[i]->log, "Init ");
  }
  EXPECT_EQ(quests->CurrentQuest(), chapters[c.done]);
  // Chapter numbers count from 1 while the list counts from 0, so two finished chapters give index
  // 2 and number 3.
  EXPECT_EQ(quests->CurrentChapterNumber(), c.done + 1);
  EXPECT_EQ(actions->Awakening(), c.awakening);
  std::vector<std::string> expected;
  // The goal line stands above the task line. Where the case has none, the chapter's own task must
  // be the whole list, since the vectors are compared in full.
  if (c.goalLine) expected.push_back("Escape the house");
  expected.push_back("task of " + chapters[c.done]->_id);
  EXPECT_EQ(Tasks(), expected);
  EXPECT_NEAR(TitleAfter(), c.titleDelay, 0.05f);
  EXPECT_EQ(title->text, "Chapter " + chapters[c.done]->_id);
}

INSTANTIATE_TEST_SUITE_P(StoredChapters, LevelStartTest,
                         testing::Values(StartCase{"nothing done", 0, "FirstRoom", true, 6.0f},
                                         StartCase{"one and two done", 2, "MainHole", true, 1.0f},
                                         StartCase{"four done", 4, "SecondRoom", false, 3.0f}),
                         testing_support::CaseName{});

TEST_F(QuestSystemTest, AFinishedChapterIsStoredAndTheNextStarts) {
  // The quality ends up in the stored data twice: as the value of ContinueQuality and as the
  // ending of the ReachedChapterThreeHard key.
  game::ComplexityController::SetComplexity(game::GameQuality::Hard);
  Prefs::SetString(game::keys::ChapterOne, "Done");
  Prefs::SetString(game::keys::ChapterTwo, "Done");
  Build();
  ASSERT_EQ(quests->CurrentQuest(), chapters[2]);
  // No frame runs between this call and the checks, so storing the chapter and starting the next
  // must both happen inside it.
  chapters[2]->QuestDone();
  EXPECT_EQ(Prefs::GetString("ChapterThree"), "Done");
  EXPECT_EQ(Prefs::GetString("ContinueQuality"), "Hard");
  EXPECT_EQ(Prefs::GetString("ReachedChapterThreeHard"), "Yes");
  EXPECT_EQ(quests->CurrentQuest(), chapters[3]);
  // Init dates from the building of the level and only Starting is new. A second Init on the
  // change of chapter would show up here.
  EXPECT_EQ(chapters[3]->log, "Init Starting ");
  // Makes sure that TitleAfter times chapter four's title and cannot return at once on one already
  // showing.
  title->gameObject().SetActive(false);
  EXPECT_NEAR(TitleAfter(), 0.1f, 0.05f) << "a chapter after the first of the level shows its title at once";
  EXPECT_EQ(Tasks(), (std::vector<std::string>{"Escape the house", "task of ChapterFourth"}))
      << "finishing chapter three adds the goal line again before chapter four";
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Saving IV done."));
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Current Quest Index 3"));
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Quests length 5"));
  chapters[2]->QuestDone();
  EXPECT_EQ(quests->CurrentQuest(), chapters[3]) << "a finished chapter is no longer heard";

  // Null is enough here, because the recording chapter counts the call without looking at the
  // item.
  quests->OnPickUp(nullptr);
  EXPECT_EQ(chapters[3]->pickUps, 1) << "events go to the current chapter";
  EXPECT_EQ(chapters[2]->pickUps, 0);
}

TEST_F(QuestSystemTest, GhostModeStoresNothingButStillMovesOn) {
  auto* mode = GameObject::Create("Mode")->AddComponent<game::EnemyBehaviourController>();
  // Set before Build, so the mode already holds when the level starts and when the first chapter
  // finishes.
  mode->SetCurrentState(game::ButcherBehaviourEnum::Ghost);
  Build();
  chapters[0]->QuestDone();
  EXPECT_FALSE(Prefs::HasKey("ChapterOne"));
  EXPECT_FALSE(Prefs::HasKey("ContinueQuality"));
  EXPECT_EQ(quests->CurrentQuest(), chapters[1]);
}

TEST_F(QuestSystemTest, TheLastChapterEndsTheGame) {
  // Its state is left as created, not set to Ghost. The reached-chapter key checked below shows
  // that progress is stored in this state.
  GameObject::Create("Mode")->AddComponent<game::EnemyBehaviourController>();
  game::ComplexityController::SetComplexity(game::GameQuality::Normal);
  // Hard starts locked and unchosen, so finding it selected at the end can only come from
  // finishing the game.
  game::ComplexityController::SetHardUnlocked(false);
  for (int i = 0; i < 4; ++i) Prefs::SetString(game::keys::ChapterKeys[i], "Done");
  // The key has to exist beforehand, or its absence at the end would prove nothing.
  Prefs::SetString(game::keys::ShownChaperBtn, "");
  Build();
  int gameDone = 0;
  // Subscribed before the last chapter finishes, because the count is checked straight after
  // QuestDone with no frame in between.
  quests->OnGameDone.Subscribe([&] { ++gameDone; });
  chapters[4]->QuestDone();
  EXPECT_EQ(gameDone, 1);
  for (std::string_view id : game::keys::ChapterKeys) EXPECT_FALSE(Prefs::HasKey(id)) << id;
  EXPECT_FALSE(Prefs::HasKey("ShownChaperBtn"));
  EXPECT_TRUE(Prefs::HasKey("ReachedChapterFiveNormal")) << "what was reached stays";
  EXPECT_EQ(game::ComplexityController::Complexity(), game::GameQuality::Hard) << "the next level is opened and chosen";
  EXPECT_TRUE(engine::Log::Contains("All quests done!"));
  EXPECT_TRUE(game::AchievementsSystem::Instance()->GetAchiementCompletness(game::Achievements::AchievementID::KnowItAll));
}

TEST_F(QuestSystemTest, ResettingDeletesEveryQuestKey) {
  Prefs::SetString(game::keys::ChapterOne, "Done");
  Prefs::SetString(game::keys::ShownChaperBtn, "");
  Build();
  quests->ResetQuestsProgress();
  EXPECT_FALSE(Prefs::HasKey("ChapterOne"));
  EXPECT_FALSE(Prefs::HasKey("ShownChaperBtn"));
}

TEST_F(QuestSystemTest, AnEnemyTrackTriggerReportsTheEnemyOnly) {
  Build();
  GameObject* volume = GameObject::Create("TrapVolume");
  volume->AddComponent<engine::BoxCollider>(engine::Vector3(1.0f))->SetIsTrigger(true);
  auto* trigger = volume->AddComponent<game::EventTrigger>();
  trigger->_trackName = game::TrackName::Enemy;
  // Makes a tagged collider to hand to OnTriggerEnter directly. No physics step is involved, so it
  // does not matter that the bodies stand nowhere near the volume.
  auto body = [](const char* tag) {
    GameObject* go = GameObject::Create(tag);
    go->SetTag(tag);
    return go->AddComponent<engine::BoxCollider>(engine::Vector3(0.5f));
  };
  trigger->OnTriggerEnter(*body("Player"));
  EXPECT_EQ(chapters[0]->triggers, 0);
  trigger->OnTriggerEnter(*body("Enemy"));
  // With nothing stored the first chapter is current, so the trigger's report has to arrive there.
  EXPECT_EQ(chapters[0]->triggers, 1);
}

}  // namespace
}  // namespace quests_test
