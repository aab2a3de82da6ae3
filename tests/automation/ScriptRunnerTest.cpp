/*
 * Runs whole scripts through the runner on a headless engine and checks the status, the line that
 * ended the script, the message, the frames stepped and the state dumped. A test hands script text
 * to the fixture, which runs it with the real input driver or with a recording one. Scenes,
 * settings and providers feed the dump, and scripts read the same members back through their
 * expectations. The engine lives for the whole test, so frames and log lines add up over several
 * runs. The state providers are static and are reset around each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/automation/EngineInputDriver.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/StoredSettingsFixture.h"

namespace automation {
namespace {

using Json = nlohmann::ordered_json;

// Remembers what the runner asked of the input side, frame by frame.
class RecordingInput : public InputDriver {
 public:
  // Called once before each frame, so the length of the list is also the number of frames run.
  void BeforeFrame() override { sticks.push_back(stick); }
  CommandResult SetStick(engine::Vector2 d) override {
    stick = d;
    return CommandResult::Done();
  }
  // Notes one entry for each call and not for each frame, so a held look shows up as a set and a
  // release.
  CommandResult SetLook(float h, float y) override {
    looks.emplace_back(h, y);
    return CommandResult::Done();
  }
  CommandResult Press(std::string_view name) override {
    // The one name that fails. It returns before the name is noted, so the list holds only the
    // presses that succeeded.
    if (name == "Hidden") return CommandResult::Failed("button \"Hidden\" is hidden");
    pressed.emplace_back(name);
    return CommandResult::Done();
  }
  // From here on the commands succeed without doing anything; the interface needs them, but no
  // test looks at their effect.
  CommandResult Set(std::string_view, const ScriptWord&) override { return CommandResult::Done(); }
  CommandResult Tap(engine::Vector2, const FrameStepper&) override { return CommandResult::Done(); }
  CommandResult Interact() override { return CommandResult::Done(); }
  CommandResult Teleport(std::string_view, const engine::Vector3&) override { return CommandResult::Done(); }
  CommandResult LookAt(std::string_view, const FrameStepper&) override { return CommandResult::Done(); }
  CommandResult WalkTo(std::string_view, float, WalkPace, const FrameStepper&) override {
    return CommandResult::Done();
  }

  // The deflection now in force. It is copied into the list of sticks at each frame.
  engine::Vector2 stick{0.0f};
  std::vector<engine::Vector2> sticks;
  std::vector<engine::Vector2> looks;
  std::vector<std::string> pressed;
};

// Registers two scenes that tests load when they need them, so a test that loads none runs without
// the lamp. The base fixture is set up first and torn down last.
class ScriptRunnerTest : public testing_support::StoredSettingsTest {
 protected:
  void SetUp() override {
    StoredSettingsTest::SetUp();
    StateProviders::Reset();
    engine::SceneManager::Register("Room", [](engine::Scene&) {
      auto* lamp = engine::GameObject::Create("Lamp");
      lamp->transform().SetPosition({1.0f, 2.0f, 3.0f});
      // The inactive twin is created first, so a dump that simply took the first object of a name
      // would show the wrong position.
      auto* off = engine::GameObject::Create("Twin");
      off->SetActive(false);
      off->transform().SetPosition({9.0f, 9.0f, 9.0f});
      auto* on = engine::GameObject::Create("Twin");
      on->transform().SetPosition({0.5f, 0.0f, 0.0f});
      // A child of the lamp, used to tell an object's own active flag from the state it gets from
      // its parent.
      engine::GameObject::Create("Child", &lamp->transform());
    });
    engine::SceneManager::Register("Hall", [](engine::Scene&) { engine::GameObject::Create("HallLight"); });
  }
  void TearDown() override {
    StateProviders::Reset();
    StoredSettingsTest::TearDown();
  }

  // Without a given driver a fresh real one is used for this call only. The runner is new each
  // time as well, so anything it holds does not carry over to the next call, while the engine's
  // frame count does.
  ScriptResult Run(std::string_view text, InputDriver* input = nullptr) {
    EngineInputDriver engineInput;
    ScriptOptions options;
    options.out = &out;
    ScriptRunner runner(engine(), input ? *input : engineInput, options);
    return runner.Run(text);
  }

  // Clears the stream first, so that only this dump is parsed. The check is an EXPECT because an
  // ASSERT cannot be used in a function that returns a value.
  Json DumpNow() {
    out.str("");
    EXPECT_EQ(Run("dump -").status, ScriptStatus::Ok);
    return Json::parse(out.str());
  }

  std::ostringstream out;
};

TEST_F(ScriptRunnerTest, WaitAndFramesRunFixedRealTimeSteps) {
  engine().time().timeScale = 0.0f;  // a paused game: real time goes on, game time stands
  // A step is 1/60 s: one second gives frame 60, and 30 frames more give frame 90 at 1.5 s. A wait
  // or a frame count of zero is allowed and runs nothing.
  const auto result = Run(
      "wait 1\n"
      "expect frame == 60\n"
      "expect realtime == 1\n"
      "expect time == 0\n"
      "frames 30\n"
      "expect frame == 90\n"
      "expect realtime == 1.5\n"
      "wait 0\n"
      "frames 0\n"
      "expect frame == 90\n");
  EXPECT_EQ(result.status, ScriptStatus::Ok) << result.message;
  // The frame number the script sees must be the engine's own.
  EXPECT_EQ(engine().time().frameCount, 90u);
}

TEST_F(ScriptRunnerTest, ExitStatusAndTheLineThatEndedTheScript) {
  struct Case {
    const char* script;
    ScriptStatus status;
    int line;
    const char* inMessage;
  };
  // The cases share one engine and its frames add up, so the failing comparison uses 99999, far
  // beyond what they reach. No scene is loaded, so there is no lamp: the bad radius and usage
  // cases prove that arguments are checked before the object is looked up. Blank and comment lines
  // count towards the line number. The time limits follow from the frame limit: 40000000 s at 60
  // frames a second would be 2400000000 frames, more than 2147483647. "quit" ends the script well,
  // so the unknown command after it is not reached.
  const Case cases[] = {
      {"", ScriptStatus::Ok, 0, ""},
      {"# only a comment\n\nframes 2\n", ScriptStatus::Ok, 0, ""},
      {"frames 1\nexpect frame == 99999\nfly\n", ScriptStatus::ExpectFailed, 2, ", expected 99999"},
      {"frames 1\n\nfly away\n", ScriptStatus::LineFailed, 3, "unknown command \"fly\""},
      {"teleport Nowhere\n", ScriptStatus::LineFailed, 1, "no object named \"Nowhere\""},
      {"walkto Nowhere 2\n", ScriptStatus::LineFailed, 1, "no object named \"Nowhere\""},
      {"lookat Nowhere\n", ScriptStatus::LineFailed, 1, "no object named \"Nowhere\""},
      {"wait soon\n", ScriptStatus::LineFailed, 1, "SECONDS must be a number"},
      {"wait 1,5\n", ScriptStatus::LineFailed, 1, "SECONDS must be a number"},
      {"wait -1\n", ScriptStatus::LineFailed, 1, "must not be negative"},
      {"wait\n", ScriptStatus::LineFailed, 1, "usage: wait SECONDS"},
      {"wait 1 2\n", ScriptStatus::LineFailed, 1, "usage: wait SECONDS"},
      {"frames 1.5\n", ScriptStatus::LineFailed, 1, "whole number"},
      {"stick 2 0\n", ScriptStatus::LineFailed, 1, "within -1..1"},
      {"walkto Lamp 0\n", ScriptStatus::LineFailed, 1, "RADIUS must be more than 0"},
      {"expect frame\n", ScriptStatus::LineFailed, 1, "usage: expect"},
      {"expect frame ~ 1\n", ScriptStatus::LineFailed, 1, "unknown operator \"~\""},
      {"expect frame exists 1\n", ScriptStatus::LineFailed, 1, "usage: expect PATH exists"},
      {"expect frame ==\n", ScriptStatus::LineFailed, 1, "usage: expect PATH == VALUE"},
      {"log \"unclosed\n", ScriptStatus::LineFailed, 1, "a quote is not closed"},
      // Counts beyond 2^31 - 1 frames are refused, not wrapped into "done at once".
      {"wait 99999999999\n", ScriptStatus::LineFailed, 1, "SECONDS is out of range: at most 35791395 s"},
      {"frames 2147483648\n", ScriptStatus::LineFailed, 1, "N is out of range: at most 2147483647 frames"},
      {"stick 1 0 40000000\n", ScriptStatus::LineFailed, 1, "SECONDS is out of range"},
      {"look 1 0 40000000\n", ScriptStatus::LineFailed, 1, "SECONDS is out of range"},
      {"wait until frame == 1 timeout 99999999999\n", ScriptStatus::LineFailed, 1, "SECONDS is out of range"},
      {"wait until frame\n", ScriptStatus::LineFailed, 1, "usage: wait until PATH OP [VALUE] [timeout SECONDS]"},
      {"wait until frame ~ 1\n", ScriptStatus::LineFailed, 1, "unknown operator \"~\""},
      {"wait until frame == 1 timeout soon\n", ScriptStatus::LineFailed, 1, "SECONDS must be a number"},
      {"wait until frame == 1 timeout -1\n", ScriptStatus::LineFailed, 1, "SECONDS must not be negative"},
      {"wait until settings.Missing exists timeout 0.5\n", ScriptStatus::ExpectFailed, 1,
       "still not so after 0.5 s: settings.Missing is absent"},
      {"walkto Lamp 2 3\n", ScriptStatus::LineFailed, 1, "usage: walkto OBJECT [RADIUS] [walk|sprint]"},
      {"walkto Lamp run\n", ScriptStatus::LineFailed, 1, "RADIUS must be a number, not \"run\" (nor walk or sprint)"},
      {"expect log lacks \"never written\"\nexpect log lacks mark\n", ScriptStatus::Ok, 0, ""},
      {"quit\nfly\n", ScriptStatus::Ok, 0, ""},
      {"screenshot shot.png\n", ScriptStatus::Ok, 0, ""},  // headless: nothing to save, nothing fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto result = Run(c.script);
    EXPECT_EQ(result.status, c.status) << result.message;
    EXPECT_EQ(result.line, c.line);
    EXPECT_NE(result.message.find(c.inMessage), std::string::npos) << result.message;
    // A failure message has to begin with the line number and an opening bracket; searching
    // backwards from position 0 finds the text only at the very start.
    if (c.line > 0) {
      EXPECT_EQ(result.message.rfind("script line " + std::to_string(c.line) + " (", 0), 0u) << result.message;
    }
  }
}

TEST_F(ScriptRunnerTest, NothingAfterAFailedLineRuns) {
  const auto result = Run("log before\nexpect frame == 5\nlog after\n");
  EXPECT_EQ(result.status, ScriptStatus::ExpectFailed);
  EXPECT_TRUE(engine::Log::Contains("before"));
  EXPECT_FALSE(engine::Log::Contains("after"));
}

TEST_F(ScriptRunnerTest, StickAndLookAreHeldForTheirSecondsThenReleased) {
  RecordingInput input;
  // Half a second is 30 frames. With the two plain frames, one frame for the second stick and one
  // for the look, 34 frames run in all.
  const auto result = Run("stick 1 -0.5 0.5\nframes 2\nstick 0.25 0\nlook 0.5 -1\n", &input);
  ASSERT_EQ(result.status, ScriptStatus::Ok) << result.message;
  ASSERT_EQ(input.sticks.size(), 30u + 2u + 1u + 1u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(input.sticks[i], engine::Vector2(1.0f, -0.5f)) << i;
  // The first frame after the hold must already see the stick at zero.
  EXPECT_EQ(input.sticks[30], engine::Vector2(0.0f));
  // Index 32 follows the 30 held frames and the two plain ones.
  EXPECT_EQ(input.sticks[32], engine::Vector2(0.25f, 0.0f));  // default: one frame
  EXPECT_EQ(input.stick, engine::Vector2(0.0f));
  // One call to set the look and one to put it back to zero.
  EXPECT_EQ(input.looks, (std::vector<engine::Vector2>{{0.5f, -1.0f}, {0.0f, 0.0f}}));
}

TEST_F(ScriptRunnerTest, InputFailuresEndTheScriptWithStatusTwo) {
  RecordingInput input;
  const auto result = Run("press Start\npress Hidden\npress Never\n", &input);
  EXPECT_EQ(result.status, ScriptStatus::LineFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_NE(result.message.find("is hidden"), std::string::npos);
  EXPECT_EQ(input.pressed, (std::vector<std::string>{"Start"}));
}

TEST_F(ScriptRunnerTest, DumpHasEveryDocumentedMember) {
  engine::Prefs::SetInt("ChapterOne", 1);
  // As a float, 0.1 is not exactly the double 0.1. The comparison below holds only if the dump
  // writes the short decimal and not the widened float.
  engine::Prefs::SetFloat("Sensitivity", 0.1f);
  engine::Prefs::SetString("Language", "ru");
  engine::SceneManager::LoadScene("Room");
  // Loaded additively, so the first scene stays and both are listed, in the order of loading.
  engine::SceneManager::LoadScene("Hall", engine::LoadSceneMode::Additive);
  Frames(1);
  const Json dump = DumpNow();

  for (const char* member : {"frame", "time", "realtime", "timeScale", "scenes", "settings", "records", "quest",
                             "player", "enemy", "ui", "objects", "log"})
    EXPECT_TRUE(dump.contains(member)) << member;
  EXPECT_EQ(dump["frame"], 1);
  EXPECT_EQ(dump["timeScale"], 1.0);
  EXPECT_EQ(dump["scenes"], Json::parse(R"(["Room", "Hall"])"));
  // Objects of this JSON type keep the order of their members and compare by it. The settings
  // therefore have to come out sorted by name, although the language was set last.
  EXPECT_EQ(dump["settings"], Json::parse(R"({"ChapterOne": 1, "Language": "ru", "Sensitivity": 0.1})"));
  EXPECT_EQ(dump["records"], Json::object());
  // With no quest provider the member is still complete, with empty values, so a script can use
  // these paths in any scene. The interface member below works the same way, while the player and
  // the enemy are null.
  EXPECT_EQ(dump["quest"], Json::parse(R"({"current": null, "number": 0, "tasks": [], "steps": {}, "found": [], "codes": {}, "chapters": []})"));
  EXPECT_TRUE(dump["player"].is_null());  // no first-person mover in these scenes
  EXPECT_TRUE(dump["enemy"].is_null());
  EXPECT_EQ(dump["ui"], Json::parse(R"({"visible": [], "message": ""})"));

  const Json& objects = dump["objects"];
  EXPECT_EQ(objects["Lamp"]["position"], Json::parse("[1, 2, 3]"));
  EXPECT_EQ(objects["Lamp"]["active"], true);
  EXPECT_TRUE(objects.contains("Child"));
  EXPECT_TRUE(objects.contains("HallLight"));
  EXPECT_EQ(objects["Twin"]["position"], Json::parse("[0.5, 0, 0]"));  // the active one of the two
  ASSERT_TRUE(dump["log"].is_array());
}

TEST_F(ScriptRunnerTest, DumpShowsAnInactiveObjectWhenNoneOfItsNameIsActive) {
  engine::SceneManager::LoadScene("Room");
  Frames(1);
  // Only the lamp is switched off; the child's own flag is left alone.
  engine::GameObject::Find("Lamp")->SetActive(false);
  const Json dump = DumpNow();
  EXPECT_EQ(dump["objects"]["Lamp"]["active"], false);
  EXPECT_EQ(dump["objects"]["Child"]["active"], false);  // active itself, but under an inactive parent
  EXPECT_EQ(dump["objects"]["Child"]["activeSelf"], true);
  EXPECT_EQ(Run("expect objects.Lamp.active == false\nexpect objects.Twin.active == true\n").status,
            ScriptStatus::Ok);
}

TEST_F(ScriptRunnerTest, DumpTakesTheLastTwoHundredLogLines) {
  for (int i = 0; i < 250; ++i) engine::Log::Info("line " + std::to_string(i));
  engine::Log::Warning("careful");
  const Json dump = DumpNow();
  ASSERT_EQ(dump["log"].size(), kDumpLogLines);
  EXPECT_EQ(dump["log"].back(), Json::parse(R"({"level": "warning", "text": "careful"})"));
  EXPECT_EQ(dump["log"].front()["text"], "line 51");
}

TEST_F(ScriptRunnerTest, ProvidersFillTheGameMembers) {
  // The values are given by position: the current quest, its number, its tasks.
  StateProviders::SetQuest([] { return QuestState{"ChapterOne", 1, {"Find the key"}}; });
  StateProviders::SetPlayer([] {
    PlayerState p;
    p.position = {1.0f, 0.0f, 2.0f};
    p.dead = true;
    p.inventory = {"BronzeKey"};
    return p;
  });
  StateProviders::SetEnemy([] { return EnemyState{{0.0f, 0.0f, 5.0f}, "Ghost", true}; });
  StateProviders::SetUi([] { return UiState{{"GameScreen"}, "Chapter one"}; });
  StateProviders::SetRecords([](Json& records) { records["Skin"] = {{"_id", 2}, {"_isUse", true}}; });
  // An extra provider may add members but not replace a built-in one. The script below sees
  // "difficulty", while "frame" is still the number 0.
  StateProviders::AddExtra([](Json& members) {
    members["frame"] = "not allowed to replace";
    members["difficulty"] = "Hard";
  });
  // Providers are read through the same paths as built-in members; "position.2" is the third
  // coordinate, z.
  const auto result = Run(
      "expect quest.current == ChapterOne\n"
      "expect quest.tasks contains \"Find the key\"\n"
      "expect player.dead == true\n"
      "expect player.inventory contains BronzeKey\n"
      "expect player.position.2 == 2\n"
      "expect enemy.mode == Ghost\n"
      "expect enemy.sees == true\n"
      "expect ui.visible contains GameScreen\n"
      "expect records.Skin._isUse == true\n"
      "expect difficulty == Hard\n"
      "expect frame == 0\n");
  EXPECT_EQ(result.status, ScriptStatus::Ok) << result.message;
}

TEST_F(ScriptRunnerTest, WaitUntilRunsFramesTillTheConditionHolds) {
  // The condition is tested before any frame runs, so one that already holds costs no time, and a
  // timeout of 0 is enough for it. Frame 42 comes well within the 60 frames of a one-second
  // timeout. For the log, "contains" looks for a part of a line, so "opened" finds "door opened".
  const auto result = Run(
      "wait until frame >= 0\n"  // holds already: no frame runs
      "expect frame == 0\n"
      "wait until frame == 42 timeout 1\n"
      "expect frame == 42\n"
      "wait until settings.Missing absent\n"
      "log \"door opened\"\n"
      "wait until log contains opened timeout 0\n"
      "expect frame == 42\n");
  EXPECT_EQ(result.status, ScriptStatus::Ok) << result.message;
}

TEST_F(ScriptRunnerTest, ExpectLogReadsTheWholeRunNotOnlyTheDumpsLines) {
  engine::Log::Info("Five Locks starting");  // before the script: the start-up's lines count too
  RecordingInput input;
  ScriptOptions options;
  options.out = &out;
  // One runner is kept for all the scripts of this test, since the later ones must still find the
  // line that the first one logged.
  ScriptRunner runner(engine(), input, options);
  ASSERT_EQ(runner.Run("log \"first mark\"\n").status, ScriptStatus::Ok);
  for (int i = 0; i < 1500; ++i) engine::Log::Info("filler " + std::to_string(i));  // past the recent ring
  // Makes sure the mark has really dropped out of the recent lines; otherwise the expectations
  // below would prove nothing about the whole log.
  ASSERT_FALSE(engine::Log::Contains("first mark"));
  const auto result = runner.Run(
      "expect log contains \"first mark\"\n"
      "expect log contains \"Five Locks\"\n"
      "expect log contains \"filler 1499\"\n"
      "expect log lacks \"never written\"\n");
  EXPECT_EQ(result.status, ScriptStatus::Ok) << result.message;
  // The opposite check: a line that is there makes "lacks" fail. This is an unmet expectation and
  // not a faulty line, so the status is the one for expectations.
  const auto found = runner.Run("expect log lacks filler\n");
  EXPECT_EQ(found.status, ScriptStatus::ExpectFailed);
  EXPECT_NE(found.message.find("the log has a line with \"filler\""), std::string::npos) << found.message;
  const auto missing = runner.Run("expect log contains \"no such line\"\n");
  EXPECT_EQ(missing.status, ScriptStatus::ExpectFailed);
  EXPECT_NE(missing.message.find("no line of the log has \"no such line\""), std::string::npos) << missing.message;
}

TEST_F(ScriptRunnerTest, LogMarksAPlaceThatExpectFinds) {
  // Unquoted words are joined with single spaces, so "reached the door" is found as one text.
  // Inside quotes both spaces are kept.
  const auto result = Run("log reached the door\nlog \"second  mark\"\nexpect log contains \"reached the door\"\n"
                          "expect log contains \"second  mark\"\n");
  EXPECT_EQ(result.status, ScriptStatus::Ok) << result.message;
}

TEST_F(ScriptRunnerTest, DumpToAFile) {
  // The process id keeps test runs that go on at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("fivelocks-dump-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "state.json";
  // The path is quoted so that a space in it does not split it into two words.
  const auto written = Run("frames 3\ndump \"" + file.string() + "\"\n");
  EXPECT_EQ(written.status, ScriptStatus::Ok) << written.message;
  std::ifstream in(file);
  EXPECT_EQ(Json::parse(in)["frame"], 3);

  // The dump does not create missing folders; it fails the line and says that it cannot write.
  const auto failed = Run("dump \"" + (dir / "missing" / "state.json").string() + "\"\n");
  EXPECT_EQ(failed.status, ScriptStatus::LineFailed);
  EXPECT_NE(failed.message.find("cannot write"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(ScriptRunnerTest, NoFramesRunOnceTheGameHasQuit) {
  engine().RequestQuit();
  const auto result = Run("expect frame == 0\nwait 1\n");
  EXPECT_EQ(result.status, ScriptStatus::LineFailed);
  EXPECT_EQ(result.line, 2);
  EXPECT_NE(result.message.find("the game has quit"), std::string::npos);
}

TEST_F(ScriptRunnerTest, RunScriptFileNamesTheFileAndAnswersTheExitStatus) {
  const auto dir = std::filesystem::temp_directory_path() / ("fivelocks-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "check.txt";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // runner reads it.
  std::ofstream(file) << "frames 2\nexpect frame == 3\n";
  std::ostringstream err;
  ScriptOptions options;
  options.err = &err;
  // The exit status is 1 for an expectation that was not met and 2 for a script that could not be
  // read or carried out.
  EXPECT_EQ(RunScriptFile(file, options), 1);
  // The message uses the bare file name and not the whole path, then the line, its text and the
  // reason.
  EXPECT_EQ(err.str(), "check.txt line 2 (expect frame == 3): expect failed: frame is 2, expected 3\n");

  // Cleared so that the next search cannot find text from the first run.
  err.str("");
  EXPECT_EQ(RunScriptFile(dir / "absent.txt", options), 2);
  EXPECT_NE(err.str().find("cannot read the script"), std::string::npos);
  EXPECT_EQ(RunScriptFile(dir, options), 2);  // a directory is no script
  EXPECT_EQ(RunScriptText("quit\n", options), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace automation
