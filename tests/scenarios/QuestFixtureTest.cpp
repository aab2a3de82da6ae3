// A two-chapter mini quest played as a player would, through the automation driver: take a key,
// open its door, clear boards with a crowbar, walk into the hall, read the two halves of the cellar
// code, type it on the keypad, finish chapter one; die in the dark of chapter two; restart, and
// find chapter one's world completed. Then the same in ghost mode, which saves nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameStateProviders.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "app/automation/StateProviders.h"
#include "content/LevelScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavDoorway.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"
#include "game/world/InvolveObstacle.h"
#include "game/ui/PointersController.h"
#include "game/ui/UIController.h"
#include "tests/support/GameSceneFixture.h"

namespace {

constexpr const char* kLevel = "QuestFixture";

std::filesystem::path FixtureFile() {
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "tests/scenarios/levels/QuestFixture.json";
}

class QuestFixtureTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
    content::RegisterLevelScene(kLevel, FixtureFile());
  }
  void TearDown() override {
    automation::StateProviders::Reset();
    GameSceneTest::TearDown();
  }

  void Load() {
    engine::SceneManager::LoadScene(kLevel);
    Frames(2);
    ASSERT_NE(engine::SceneManager::GetSceneByName(kLevel), nullptr) << "the fixture level builds";
  }
  // Runs script lines; a failed line fails the test with the driver's message.
  void Play(const std::string& lines) {
    if (HasFatalFailure()) return;  // the game is no longer where the next lines expect it
    std::ostringstream out, err;
    automation::ScriptOptions options;
    options.out = &out;
    options.err = &err;
    options.sourceName = "fixture";
    const int status = automation::RunScriptText(lines, options);
    ASSERT_EQ(status, 0) << err.str() << "\nscript:\n" << lines;
  }
  // The exit status of lines that are expected to fail.
  static int Try(const std::string& lines) {
    std::ostringstream out, err;
    automation::ScriptOptions options;
    options.out = &out;
    options.err = &err;
    return automation::RunScriptText(lines, options);
  }
  // What the hint's pointers follow, by object name.
  static std::vector<std::string> Pointers() {
    std::vector<std::string> out;
    if (auto* pointers = game::PointersController::Instance())
      for (game::Pointer* p : pointers->Pointers())
        if (p->Target()) out.push_back(p->Target()->name());
    return out;
  }
  static nlohmann::ordered_json Dump() { return automation::BuildStateDump(); }

  // Reads a note as the player does and answers the digits on it.
  std::string ReadNote(const std::string& note) {
    Play("lookat " + note + "\ninteract\nframes 2\n");
    std::string digits;
    for (char c : game::UIController::Instance()->NoteShown())
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    Play("press NoteClose\nframes 2\n");
    return digits;
  }
  void TypeOnKeypad(const std::string& code) {
    std::string lines;
    for (char digit : code) lines += std::string("lookat Key") + digit + "\ninteract\nframes 2\n";
    Play(lines);
  }

  // Chapter one from the start to the open cellar door.
  void PlayChapterOne(bool saves = true) {
    Play(R"(
expect quest.current == ChapterOne
expect quest.tasks contains "Find the office key"
walkto OfficeKey 1.2
lookat OfficeKey
interact
wait 0.6
expect objects.OfficeKey.active == false
expect quest.steps.OfficeDoorKey._pickUped == true
expect quest.tasks contains "Open the office door"
expect player.found contains OfficeKey
walkto OfficeDoorFront 0.4
lookat OfficeDoorLook
interact
wait 1
expect quest.steps.OfficeDoorKey._involved == true
expect objects.Crowbar.active == true
press JournalButton
frames 2
expect timeScale == 0
press HintButton
press TaskListBack
frames 2
)");
    ASSERT_EQ(Pointers(), std::vector<std::string>{"Crowbar"}) << "the hint points at what the step wants";
    Play(R"(
walkto Crowbar 1.2
lookat Crowbar
interact
wait 0.6
expect player.found contains Crowbar
)");
    EXPECT_TRUE(Pointers().empty()) << "taking the hinted crowbar removes the pointer";
    Play(R"(
walkto BoardsFront 0.4
lookat BoardsLook
interact
wait 1
expect quest.steps.CrowbarBoards._involved == true
expect objects.Boards absent
walkto GlassFront 0.4
lookat GlassCase
interact
frames 30
expect objects.GlassCase exists
wait 2.2
expect objects.GlassCase absent
walkto NotesFront 0.5
expect quest.tasks contains "Find the cellar code"
)");
    const std::string first = ReadNote("NoteLeft");
    const std::string second = ReadNote("NoteRight");
    ASSERT_EQ(first.size(), 3u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first + second, Dump()["quest"]["codes"]["CellarCode"].get<std::string>()) << "the notes hold the code's halves";
    Play("walkto KeypadFront 0.4\n");
    TypeOnKeypad(first + second);
    // The journal opens over the game with the new chapter's task: the player reads and closes it.
    Play(std::string("wait 1.5\n") + (saves ? "expect settings.ChapterOne == Done\n" : "expect settings.ChapterOne absent\n") + R"(
expect quest.current == ChapterTwo
expect quest.tasks contains "Find a light in the cellar"
expect timeScale == 0
press TaskListBack
frames 2
expect timeScale == 1
)");
  }
};

TEST_F(QuestFixtureTest, ChapterOneIsPlayedThroughAndChapterTwoResumesAfterADeath) {
  Load();
  PlayChapterOne();
  EXPECT_EQ(Dump()["quest"]["chapters"], nlohmann::ordered_json::parse(R"(["ChapterOne"])"));
  Play(R"(
walkto CandleFront 1.0
wait 4
expect player.dead == true
wait 2
)");
  EXPECT_EQ(Try("press RestartChapterButton\n"), 2) << "the restart waits 5 seconds";
  Play(R"(
wait 3.5
press RestartChapterButton
frames 3
expect player.dead == false
expect quest.current == ChapterTwo
expect quest.number == 2
expect objects.OfficeKey absent
expect objects.Boards absent
expect objects.CellarCandle.active == true
)");
  // The way back runs through the boards' doorway and the office door, both left open.
  Play("walkto OfficeDoorFront 0.5\n");
}

TEST_F(QuestFixtureTest, GhostModeSavesNothingSoARestartBeginsAgain) {
  engine::GameObject* holder = engine::GameObject::Create("EnemyBehaviour");
  holder->AddComponent<game::EnemyBehaviourController>()->SetCurrentState(game::ButcherBehaviourEnum::Ghost);
  engine::SceneManager::DontDestroyOnLoad(holder);
  Load();
  Play("expect enemy.mode == Ghost\n");
  PlayChapterOne(false);
  Play(R"(
expect settings.ContinueQuality absent
walkto CandleFront 1.0
wait 4
expect player.dead == true
wait 5.5
press RestartChapterButton
frames 3
)");
  Play(R"(
expect quest.current == ChapterOne
expect objects.OfficeKey.active == true
expect objects.Boards exists
expect enemy.mode == Ghost
)");
}

// The boards stand across the only way to the hall: the Butcher, sent beyond them, cannot pass;
// once they are cleared he walks through.
TEST_F(QuestFixtureTest, BoardsBlockTheButchersWayUntilCleared) {
  Load();
  auto* enemy = game::EnemyController::Instance();
  ASSERT_NE(enemy, nullptr);
  auto* goal = engine::GameObject::Find("ButcherGoal");
  auto* start = engine::GameObject::Find("BoardsFront");
  enemy->Activate();
  enemy->ChangePosition(&start->transform());
  enemy->MoveToPoint(&goal->transform());
  ASSERT_GT(engine::GameObject::Find("BoardsPassage")->GetComponent<engine::NavDoorway>()->polygonCount(), 0u);
  float farthest = 0.0f;
  for (int i = 0; i < 40; ++i) {
    Play("wait 0.2\n");
    farthest = std::max(farthest, enemy->transform().position().x);
  }
  EXPECT_LT(farthest, 12.0f) << "a boarded doorway is not walked through";

  auto* boards = engine::GameObject::Find("Boards")->GetComponent<game::InvolveObstacle>();
  boards->Init();
  boards->Involve(false, nullptr);
  boards->Involve(false, nullptr);  // a second blow at what is already cleared changes nothing
  Play("frames 40\nexpect objects.Boards absent\n");
  enemy->MoveToPoint(&goal->transform());
  // Once there he goes back to his rounds: what counts is that he got there.
  float nearest = 1e9f;
  for (int i = 0; i < 40; ++i) {
    Play("wait 0.2\n");
    nearest = std::min(nearest, engine::Distance(enemy->transform().position(), goal->transform().position()));
  }
  EXPECT_LT(nearest, 2.0f) << "the cleared doorway is his way through";
}

}  // namespace
