// The built executable, run as a player or a tool would run it, each time on its own data directory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/RecordFile.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::TempDir;

struct Result {
  // Stays -1 when the temporary file or the pipe cannot be made, or when the shell does not exit
  // normally. A run cut off by `timeout` gives 124, so it differs from the statuses 0, 1 and 2 the
  // tests expect.
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs the game with a time limit, so that a run that hangs fails instead of stopping the suite.
// `prefix` goes before the program (another user, for one).
Result Fivelocks(const std::string& arguments, const std::string& environment = "", const std::string& prefix = "",
                 int seconds = 60) {
  Result result;
  // A writable array, because mkstemp puts the name it chose over the six X's.
  char errName[] = "/tmp/fivelocks-stderr-XXXXXX";
  // popen carries one stream only, so standard error goes to a file of its own. mkstemp creates it
  // under a unique name, which lets tests run side by side; the shell then opens it by that name.
  const int errFd = ::mkstemp(errName);
  if (errFd < 0) return result;
  ::close(errFd);
  // The shell reads this line: variable assignments first, then the time limit, the prefix, the
  // program and its arguments. `arguments` goes in unquoted so that it splits into words, which is
  // why callers quote each path themselves.
  const std::string command = environment + " timeout " + std::to_string(seconds) + " " + prefix + " '" FIVELOCKS_EXECUTABLE "' " + arguments +
                              " 2>'" + errName + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe) {
    // Output is read to its end before pclose waits; a program that filled the pipe with nobody
    // reading would block.
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    // pclose returns a wait status, not an exit status, so the exit code has to be taken out of
    // it.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Read only after pclose, when the program has finished writing.
  std::ifstream err(errName);
  result.err.assign(std::istreambuf_iterator<char>(err), {});
  ::unlink(errName);
  return result;
}

// Single quotes keep spaces and other special characters from the shell. The path itself must not
// contain a single quote.
std::string Quoted(const fs::path& p) { return p.string().insert(0, 1, '\'').append(1, '\''); }

TEST(FivelocksCommand, HelpListsTheOptionsAndTheExitStatusesAndExitsZero) {
  const auto r = Fivelocks("--help");
  EXPECT_EQ(r.status, 0);
  // The status lines are looked for with their leading spaces, as the help indents them, so a
  // number elsewhere in the text does not match.
  for (const char* option :
       {"--data-dir", "--lang", "--seed", "--headless", "--frames", "--scene", "--script", "--set", "data", "Exit status:",
        "  0  done", "  1  the game could not", "  2  bad usage"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(FivelocksCommand, BadUsageExitsTwoWithWhyAndOneLineOfUsage) {
  TempDir dir;
  struct Case {
    std::string arguments;
    // Text that must appear in standard error, naming the offending option or value.
    const char* why;
  };
  // Covers an unknown option, values that are no number or lie outside their range, names that
  // cannot be used, and a setting given to a subcommand that does not play. 99999999999 does not
  // fit in 32 bits, whose signed maximum is 2147483647.
  const Case cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--frames abc", "not a number: abc"},
      {"--frames -1", "out of range: -1"},
      {"--frames 99999999999", "out of range: 99999999999"},
      {"--seed x", "not a number: x"},
      {"--width 100", "out of range: 100"},
      {"--data-dir ''", "--data-dir: an empty name is no directory"},
      {"--script /no/such/file", "/no/such/file"},
      {"--set Complexity", "--set takes KEY=VALUE"},
      {"--set Complexity=99999999999", "beyond a 32-bit int"},
      {"data --set Complexity=1", "--set: only a game that runs stores settings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The case that tests `--data-dir` keeps its own value; a second one added after it could hide
    // the empty name.
    const bool ownDir = c.arguments.find("--data-dir") != std::string::npos;
    // Headless and one frame, so that a case accepted by mistake ends quickly and fails on its
    // status instead of playing until the time limit.
    const auto r = Fivelocks(c.arguments + " --headless --frames 1" + (ownDir ? "" : " --data-dir " + Quoted(dir / "d")));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    // Two line ends: one for the reason and one for the usage line. The check below ties the usage
    // text to the start of a line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    EXPECT_NE(r.err.find("\nusage: fivelocks "), std::string::npos) << r.err;
  }
  // All the cases without a directory of their own share this one, so a single look after the loop
  // covers them.
  EXPECT_FALSE(fs::exists(dir / "d")) << "nothing starts on bad usage";
}

TEST(FivelocksCommand, SetStoresTypedSettingsBeforeTheGameStarts) {
  TempDir dir;
  // The script runs inside the game, so it proves that the settings were in place by then. The
  // quotes around 42 ask for a string, while the bare 2 asks for a number.
  std::ofstream(dir / "check.txt") << "expect settings.Complexity == 2\nexpect settings.Code == \"42\"\n";
  // The form of the value decides its type: 2 is an integer, 0.25 a fraction, Hall a string,
  // \"42\" in double quotes a string of digits, and nothing after the equals sign an empty string.
  // The single quotes around Code keep its double quotes from being eaten by the shell.
  const auto r = Fivelocks("--headless --script " + Quoted(dir / "check.txt") +
                           " --set Complexity=2 --set MusicVolume=0.25 --set Name=Hall --set 'Code=\"42\"'"
                           " --set ShownChaperBtn= --data-dir " + Quoted(dir / "d"));
  ASSERT_EQ(r.status, 0) << r.err;
  // They stay stored, each with its type.
  const auto settings = json::parse(Fivelocks("data --data-dir " + Quoted(dir / "d")).out)["settings"];
  EXPECT_EQ(settings["Complexity"], 2);
  // 0.25 has an exact binary form, so comparing for equality holds even if it was stored as a
  // float.
  EXPECT_EQ(settings["MusicVolume"], 0.25);
  EXPECT_EQ(settings["Name"], "Hall");
  // Compared with a string: the number 42 would not be equal to it in JSON.
  EXPECT_EQ(settings["Code"], "42");
  EXPECT_EQ(settings["ShownChaperBtn"], "");
}

TEST(FivelocksCommand, DataPrintsSettingsAndRecordsAsJson) {
  TempDir dir;
  {
    // The block ends the backend's life before the program opens the same database.
    auto backend = engine::SqliteSettingsBackend::Open(dir / "settings.db");
    ASSERT_TRUE(backend);
    // One value of each stored type, plus an empty string. 0.1f is not exactly 0.1, and the
    // expected JSON holds 0.1, so the program has to print the short form and not the float
    // widened to a double.
    ASSERT_TRUE(backend->Commit({{"Complexity", engine::StoredValue{1}},
                                 {"MusicVolume", engine::StoredValue{0.1f}},
                                 {"ChapterOne", engine::StoredValue{std::string("Done")}},
                                 {"ShownChaperBtn", engine::StoredValue{std::string()}}}));
  }
  fs::create_directories(dir / "GameData");
  ASSERT_TRUE(engine::WriteRecordFile(dir / "GameData" / "DuckAndCover.dat",
                                      {"Achievements.AchievementData",
                                       {{"_id", std::string("DuckAndCover")},
                                        {"_progress", 0.5},
                                        {"_completeProgress", 1.0},
                                        {"_completed", false}}}));
  // An enum member is expected in the output as its bare number, here 5.
  ASSERT_TRUE(engine::WriteRecordFile(dir / "GameData" / "Krampus.dat",
                                      {"ItemInfo", {{"_id", engine::nrbf::EnumValue{"ItemId", 5}}, {"_isUse", true}}}));
  // A .dat file that cannot be decoded still gets an entry, with an error in place of its fields.
  std::ofstream(dir / "GameData" / "Broken.dat") << "not a record";
  // Without the .dat ending the file is no record and must not show up in the output.
  std::ofstream(dir / "GameData" / "notes.txt") << "ignored";

  const auto r = Fivelocks("data --data-dir " + Quoted(dir.path()));
  ASSERT_EQ(r.status, 0) << r.out;
  // ChapterOne appears twice on purpose: as a plain setting and, since it is Done, in the list of
  // chapters.
  const json expected = json::parse(R"({
    "settings": {"Complexity": 1, "MusicVolume": 0.1, "ChapterOne": "Done", "ShownChaperBtn": ""},
    "records": {
      "DuckAndCover": {"_id": "DuckAndCover", "_progress": 0.5, "_completeProgress": 1.0, "_completed": false},
      "Krampus": {"_id": 5, "_isUse": true},
      "Broken": {"error": "damaged"}
    },
    "chapters": ["ChapterOne"]})");
  // Whole documents are compared, so an extra key fails the test just as a missing one does; the
  // order of keys in an object does not matter.
  EXPECT_EQ(json::parse(r.out), expected);
  // Read-only: the damaged record stays where it was, nothing is added.
  EXPECT_TRUE(fs::exists(dir / "GameData" / "Broken.dat"));
  // Four entries: the two good records, Broken.dat and notes.txt.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "GameData"), fs::directory_iterator{}), 4);

  // The option also works before the subcommand, and the environment variable stands in for it.
  EXPECT_EQ(json::parse(Fivelocks("--data-dir " + Quoted(dir.path()) + " data").out), expected);
  // The second argument goes in front of the command, where the shell takes it as a variable for
  // that run alone.
  EXPECT_EQ(json::parse(Fivelocks("data", "FIVELOCKS_DATA_DIR=" + Quoted(dir.path())).out), expected);
}

TEST(FivelocksCommand, DataOnAMissingDirectoryPrintsNothingStoredAndCreatesNothing) {
  TempDir dir;
  const auto r = Fivelocks("data --data-dir " + Quoted(dir / "never"));
  EXPECT_EQ(r.status, 0);
  // The three sections are present even when empty, so a reader of the output need not test for
  // them.
  EXPECT_EQ(json::parse(r.out), json::parse(R"({"settings": {}, "records": {}, "chapters": []})"));
  // Looking must not create the directory it was asked about.
  EXPECT_FALSE(fs::exists(dir / "never"));
}

TEST(FivelocksCommand, DataOnDamagedSettingsStillPrintsTheRecordsAndMovesNothing) {
  TempDir dir;
  // 4096 bytes of x do not begin with the header of an SQLite database, so the file cannot be
  // opened as one.
  std::ofstream(dir / "settings.db", std::ios::binary) << std::string(4096, 'x');
  fs::create_directories(dir / "GameData");
  ASSERT_TRUE(engine::WriteRecordFile(dir / "GameData" / "Main.dat",
                                      {"ItemInfo", {{"_id", engine::nrbf::EnumValue{"ItemId", 0}}, {"_isUse", false}}}));
  const auto r = Fivelocks("data --data-dir " + Quoted(dir.path()));
  // Status 1 reports the damaged settings, yet standard output must still be complete JSON with
  // the records in it.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(json::parse(r.out), json::parse(R"({"settings": {}, "records": {"Main": {"_id": 0, "_isUse": false}}, "chapters": []})"));
  // Two entries, settings.db and GameData; a journal, a log or a copy put beside them would raise
  // the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 2);
}

TEST(FivelocksCommand, AHeadlessRunPlaysTheFirstSceneAndSetsUpTheDataDirectory) {
  TempDir dir;
  // Neither level exists yet, so the run has to create both.
  const fs::path data = dir / "nested" / "fivelocks";
  const auto r = Fivelocks("--headless --frames 30 --seed 7 --lang ru --data-dir " + Quoted(data));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("no scene is registered"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::is_directory(data / "GameData")) << "the first scene's services keep their records there";
  EXPECT_TRUE(fs::exists(data / "settings.db"));
  std::ifstream log(data / "fivelocks.log");
  // The log must name the directory in use, which shows that the option was followed and that the
  // log lies inside it.
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(log), {}).find("data directory " + data.string()),
            std::string::npos);
}

TEST(FivelocksCommand, ScriptsAnswerTheirStatusAndBadRunsFailClearly) {
  TempDir dir;
  // The first frame loads the start scene, which hands over to the main menu; the script's two follow.
  std::ofstream(dir / "ok.txt") << "frames 2\nexpect frame == 3\nexpect scenes contains MainMenu\n";
  // One scripted frame after the first makes frame 2, so expecting 5 fails. That is a failed
  // check, status 1.
  std::ofstream(dir / "expect.txt") << "frames 1\nexpect frame == 5\n";
  // A command the script language lacks counts as bad usage, status 2, unlike an expectation that
  // does not hold.
  std::ofstream(dir / "unknown.txt") << "frames 1\nfly away\n";
  const std::string dataDir = " --data-dir " + Quoted(dir / "data");
  EXPECT_EQ(Fivelocks("--headless --script " + Quoted(dir / "ok.txt") + dataDir).status, 0);
  EXPECT_EQ(Fivelocks("--headless --script " + Quoted(dir / "expect.txt") + dataDir).status, 1);
  EXPECT_EQ(Fivelocks("--headless --script " + Quoted(dir / "unknown.txt") + dataDir).status, 2);
  // A scene name that does not exist is treated like any other wrong argument.
  EXPECT_EQ(Fivelocks("--headless --frames 1 --scene Nowhere" + dataDir).status, 2);
  // A regular file cannot hold a directory, so `file/sub` cannot be created. The arguments are
  // well formed, hence status 1 and not 2.
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(Fivelocks("--headless --frames 1 --data-dir " + Quoted(dir / "file" / "sub")).status, 1);
}

}  // namespace

namespace {

TEST(FivelocksCommand, BothHarderLevelsAreOpenFromTheFirstStartAndStayDeletedOnceCleared) {
  TempDir dir;
  const std::string dataDir = " --data-dir " + Quoted(dir.path());
  // This first start is what writes both flags; the directory was empty before it.
  ASSERT_EQ(Fivelocks("--headless --frames 1" + dataDir).status, 0);
  auto settings = json::parse(Fivelocks("data" + dataDir).out)["settings"];
  EXPECT_EQ(settings["Hard"], 1);
  EXPECT_EQ(settings["Insane"], 1);

  // A flag taken away later (by the end-of-game rule) is not handed out again on the next start.
  {
    auto backend = engine::SqliteSettingsBackend::Open(dir / "settings.db");
    ASSERT_TRUE(backend);
    // Committing a key with nullopt deletes it, which is different from storing 0 or an empty
    // string.
    ASSERT_TRUE(backend->Commit({{"Insane", std::nullopt}}));
  }
  // A second start on the same directory: it must tell a deleted flag from one that was not yet
  // handed out.
  ASSERT_EQ(Fivelocks("--headless --frames 1" + dataDir).status, 0);
  settings = json::parse(Fivelocks("data" + dataDir).out)["settings"];
  EXPECT_EQ(settings["Hard"], 1);
  // Asked with `contains`, because operator[] on a json that is not const would add the missing
  // key as null.
  EXPECT_FALSE(settings.contains("Insane"));
}

// Mistakes in the text are reported with line and column, and one bad file neither hides its other
// mistakes nor stops the count of files.
TEST(FivelocksCommand, CheckLevelListsEveryProblemOfEveryFileAndExitsOne) {
  TempDir dir;
  const fs::path good = dir.path() / "good.json";
  const fs::path bad = dir.path() / "bad.json";
  std::ofstream(good) << R"({"objects": [{"name": "A"}]})";
  std::ofstream(bad) << "{\"objects\": [\n  {\"name\": \"A\", \"components\": {\"Ligth\": {}}},\n  {\"name\": \"A\"}\n]}";
  EXPECT_EQ(Fivelocks("check-level " + Quoted(good)).status, 0);
  // Found only by building: the hiding place's point names an object, the bed animator a
  // component that object has not.
  const fs::path built = dir.path() / "built.json";
  std::ofstream(built) << R"({"objects": [
  {"name": "Bed", "components": {"HideComponent": {"kind": "Bad", "hideIn": "Bed", "hideOut": "Bed", "bed": "Bed"}}}
]})";
  EXPECT_EQ(Fivelocks("check-level " + Quoted(built)).status, 1);

  const auto checked = Fivelocks("check-level " + Quoted(good) + " " + Quoted(bad));
  // Both streams are joined, as the test does not settle which of them carries the report.
  const std::string out = checked.out + checked.err;
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(out.find(bad.string() + ":2:32: A: unknown kind \"Ligth\""), std::string::npos) << out;
  EXPECT_NE(out.find(bad.string() + ":3:12: A: another object is named \"A\""), std::string::npos) << out;
  // The good file is counted among those checked but not among those with problems.
  EXPECT_NE(out.find("2 level files checked, 1 with problems"), std::string::npos) << out;
}

TEST(FivelocksCommand, CheckLevelNamesTheSceneDataMistakesByTheirObjects) {
  TempDir dir;
  const fs::path level = dir.path() / "quest.json";
  // Four mistakes that show only when objects are compared with each other. The code has 4 digits
  // where the keypad takes 6; the slice from 2 with length 3 needs digits 2, 3 and 4, but counting
  // from 0 the last is 3; the description has two placeholders and a single fetcher to fill them;
  // the chapter's step names no object.
  std::ofstream(level) << R"({"objects": [
    {"name": "Code", "components": {"CodeGenerator": {"digits": 4}}},
    {"name": "Keypad", "components": {"Keypad": {}, "CodeSetuper": {"keypad": "Keypad", "generator": "Code"}}},
    {"name": "Notes", "children": [{"name": "Torn", "components": {
      "BoxCollider": {"size": [0.2, 0.2, 0.2]},
      "PickUp": {"item": "PartKeyNote", "description": {"en": "{0} and {1}", "ru": "{0} и {1}"}},
      "PickupCodeFetcher": {"generator": "Code", "start": 2, "length": 3}}}]},
    {"name": "Chapter", "components": {"Chapter": {"id": "ChapterOne",
      "steps": [{"name": "Key", "kind": "PickUp"}]}}}
  ]})";
  const auto checked = Fivelocks("check-level " + Quoted(level));
  const std::string out = checked.out + checked.err;
  EXPECT_EQ(checked.status, 1);
  // These messages carry no line or column, so the object's path, such as Notes/Torn, has to
  // follow the file name directly.
  const std::string file = level.string() + ": ";
  for (const std::string line : {"Keypad: keypad Keypad takes 6 digits but the code of Code has 4",
                                 "Notes/Torn: PickupCodeFetcher takes digits 2 to 4 of the 4-digit code of Code",
                                 "Notes/Torn: the item's description has 2 placeholders but 1 fillers",
                                 "Chapter: step Key (PickUp) is missing SceneObject"})
    EXPECT_NE(out.find(file + line), std::string::npos) << line << "\n" << out;
}

}  // namespace

namespace {

TEST(FivelocksCommand, AStoredStringThatIsNotUtf8StopsNothing) {
  TempDir dir;
  {
    auto backend = engine::SqliteSettingsBackend::Open(dir / "settings.db");
    ASSERT_TRUE(backend);
    // Two kinds of bad byte: \\xC3 opens a two-byte sequence but a bracket follows it, and \\xFF
    // does not occur in UTF-8 at all.
    ASSERT_TRUE(backend->Commit({{"ContinueQuality", engine::StoredValue{std::string("Game\xC3(Level\xFF")}}}));
  }
  // A key the start leaves alone (it writes the scene name itself). The dump shows the bad bytes as U+FFFD, and an expect that fails on the value says so.
  std::ofstream(dir / "show.txt") << "dump -\nexpect settings.ContinueQuality == Hard\n";
  const auto r = Fivelocks("--headless --script " + Quoted(dir / "show.txt") + " --data-dir " + Quoted(dir.path()));
  EXPECT_EQ(r.status, 1) << "an expect failed; nothing aborted";
  // EF BF BD is U+FFFD in UTF-8, once for each bad byte, with the characters between them kept.
  // json::parse refuses invalid UTF-8, so parsing the output is itself part of the check.
  EXPECT_EQ(json::parse(r.out)["settings"]["ContinueQuality"], "Game\xEF\xBF\xBD(Level\xEF\xBF\xBD");
  const auto data = Fivelocks("data --data-dir " + Quoted(dir.path()));
  EXPECT_EQ(data.status, 0);
  EXPECT_EQ(json::parse(data.out)["settings"]["ContinueQuality"], "Game\xEF\xBF\xBD(Level\xEF\xBF\xBD");
}

}  // namespace

namespace {

// Puts the file's last change an hour into the past, so that it looks abandoned and not like a
// write still under way.
void SetOld(const fs::path& file) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(FivelocksCommand, TemporaryFilesLeftByAKilledWriteAreRemovedAtStart) {
  TempDir dir;
  fs::create_directories(dir / "GameData");
  ASSERT_TRUE(engine::WriteRecordFile(dir / "GameData" / "Main.dat",
                                      {"ItemInfo", {{"_id", engine::nrbf::EnumValue{"ItemId", 0}}, {"_isUse", true}}}));
  // The names follow one pattern: a dot, the record's file name, another dot and six characters.
  // The first belongs to a record that exists, the second to one that does not.
  for (const char* stale : {".Main.dat.a1B2c3", ".DuckAndCover.dat.ZZ9zz9"}) {
    std::ofstream(dir / "GameData" / stale) << "half a record";
    SetOld(dir / "GameData" / stale);
  }
  std::ofstream(dir / "GameData" / "notes.txt") << "not ours";
  const auto r = Fivelocks("--headless --frames 1 --data-dir " + Quoted(dir.path()));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(dir / "GameData" / ".Main.dat.a1B2c3"));
  EXPECT_FALSE(fs::exists(dir / "GameData" / ".DuckAndCover.dat.ZZ9zz9"));
  // The finished record shares its name with a leftover and must survive the clearing, as must a
  // file that does not fit the pattern.
  EXPECT_TRUE(fs::exists(dir / "GameData" / "Main.dat"));
  EXPECT_TRUE(fs::exists(dir / "GameData" / "notes.txt"));
  // The count covers the two leftovers only; Main.dat and notes.txt are not in it.
  EXPECT_NE(r.err.find("Removed 2 temporary files left by an earlier run"), std::string::npos) << r.err;
}

TEST(FivelocksCommand, StoredFilesThatAreNotRegularFilesAreRefusedAndNothingHangs) {
  TempDir dir;
  // Opening a named pipe for reading normally waits until someone opens it for writing, and nobody
  // does here. A program that simply opened these files would hang until the time limit, and the
  // status checks would fail.
  ASSERT_EQ(::mkfifo((dir / "settings.db").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir / "fivelocks.log").c_str(), 0600), 0);
  // A directory with a record's name covers the other kind of entry that cannot be read as a file.
  fs::create_directories(dir / "GameData" / "Folder.dat");
  ASSERT_EQ(::mkfifo((dir / "GameData" / "Main.dat").c_str(), 0600), 0);
  const auto data = Fivelocks("data --data-dir " + Quoted(dir.path()));
  // Settings that cannot be read make the status 1, while the records are still listed, each with
  // its own error.
  EXPECT_EQ(data.status, 1);
  EXPECT_NE(data.err.find("named pipe"), std::string::npos) << data.err;
  const auto records = json::parse(data.out)["records"];
  EXPECT_EQ(records["Main"], json::parse(R"({"error": "unreadable: not a regular file"})"));
  EXPECT_EQ(records["Folder"], json::parse(R"({"error": "unreadable: not a regular file"})"));
  // The game itself goes on without these files and ends with 0; the refusals show only as
  // messages.
  const auto game = Fivelocks("--headless --frames 5 --data-dir " + Quoted(dir.path()));
  EXPECT_EQ(game.status, 0) << game.err;
  EXPECT_NE(game.err.find("Refused the stored settings"), std::string::npos) << game.err;
  EXPECT_NE(game.err.find("Refused the log file"), std::string::npos) << game.err;
  // Still a pipe under its old name: the start has neither renamed it nor put a new file in its
  // place. The same goes for the two entries in GameData.
  EXPECT_TRUE(fs::is_fifo(dir / "settings.db")) << "refused, not set aside";
  EXPECT_TRUE(fs::is_fifo(dir / "GameData" / "Main.dat"));
  EXPECT_TRUE(fs::is_directory(dir / "GameData" / "Folder.dat"));
}

TEST(FivelocksCommand, AReadOnlyDataDirectoryIsPlayedFromWithoutSavingAndOneWarning) {
  TempDir dir;
  const fs::path data = dir / "data";
  fs::create_directories(data / "GameData");
  {
    // The settings have to be written while the directory still allows it; the permissions are
    // taken away further down.
    auto backend = engine::SqliteSettingsBackend::Open(data / "settings.db");
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->Commit({{"Complexity", engine::StoredValue{2}},
                                 {"FearWardCount", engine::StoredValue{3}},
                                 {"EnglishLocalization", engine::StoredValue{std::string("No")}}}));
  }
  // The expectations show that the stored values are really read, and the 30 frames after them
  // give the game time to attempt a save.
  std::ofstream(dir / "check.txt") << "expect settings.Complexity == 2\nexpect settings.FearWardCount == 3\n"
                                      "expect settings.EnglishLocalization == No\nframes 30\n";
  // Root writes anywhere: the run is made as nobody where the test runs as root.
  const std::string prefix = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  // 0555 allows reading and entering but no creating, renaming or deleting of entries. Write
  // permission on the file alone would not settle that.
  for (const fs::path& p : {dir.path(), data, data / "GameData"}) fs::permissions(p, fs::perms(0555));
  // Readable for everyone, since the run may be made as another user than the one who wrote the
  // file.
  fs::permissions(dir / "check.txt", fs::perms(0444));
  fs::permissions(data / "settings.db", fs::perms(0444));
  // Counted before the run and compared afterwards; the count goes through subdirectories, so a
  // file added in GameData is noticed too.
  const auto before = std::distance(fs::recursive_directory_iterator(data), fs::recursive_directory_iterator{});

  const auto r = Fivelocks("--headless --script " + Quoted(dir / "check.txt") + " --data-dir " + Quoted(data), "",
                           prefix);
  // Given back before the first check on the run, so that the temporary directory can be deleted
  // however the checks turn out: removing entries needs write permission on their directory.
  for (const fs::path& p : {dir.path(), data, data / "GameData"}) fs::permissions(p, fs::perms(0755));
  EXPECT_EQ(r.status, 0) << r.err;
  // One line says it; nothing else complains of a write, a file or a directory.
  std::size_t complaints = 0;
  std::istringstream lines(r.err);
  // The first letters are left out so that one search finds both \"Cannot\" and \"cannot\", and
  // the other both \"Could not\" and \"could not\". A line matching both counts once.
  for (std::string line; std::getline(lines, line);)
    if (line.find("annot") != std::string::npos || line.find("ould not") != std::string::npos) ++complaints;
  EXPECT_EQ(complaints, 1u) << r.err;
  // This message contains \"cannot\", so it is the one complaint counted above.
  EXPECT_NE(r.err.find("cannot be written: the game plays with what is stored there and saves nothing"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(data), fs::recursive_directory_iterator{}), before)
      << "nothing is written";
}

}  // namespace

namespace {

// The menus' scripts as a player plays them, each on a data directory of its own, through the
// game's own program (the stored settings go to disk and come back on the next start).
struct MenuScript {
  // The script's file name inside content/scripts; ScriptTestName turns it into the test's name.
  const char* name;
  const char* settings;  // --set options that make the situation the script starts in
};
// Named by its script, so the tests' names stay the same from build to build.
void PrintTo(const MenuScript& script, std::ostream* os) { *os << script.name; }

// The fixture adds nothing of its own; it only ties the parameter type to the tests, and each test
// makes its own directory.
class MenuScripts : public testing::TestWithParam<MenuScript> {};

fs::path ScriptFile(const char* name) {
  // Without the variable the path is relative to the working directory, so the tests must then be
  // started from the source root.
  const char* root = std::getenv("FIVELOCKS_SOURCE_DIR");
  return fs::path(root ? root : ".") / "content" / "scripts" / name;
}

// A test's name from its script's file name ("menu-ghost.txt" → menu_ghost_txt).
std::string ScriptTestName(const testing::TestParamInfo<MenuScript>& param) {
  std::string n;
  // Test names may hold only letters, digits and underscores. The cast is needed because isalnum
  // is undefined for a negative char. Two scripts whose names differ only in punctuation would end
  // up with the same test name, which has to be unique.
  for (char c : std::string(param.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

TEST_P(MenuScripts, PlaysThrough) {
  TempDir dir;
  const MenuScript s = GetParam();
  const auto r = Fivelocks("--headless --data-dir " + Quoted(dir.path()) + " " + s.settings + " --script " +
                           Quoted(ScriptFile(s.name)));
  // Shows the last 2000 characters of standard error. The size is compared first because the
  // subtraction is unsigned: 500 - 2000 would wrap to a huge offset and substr would throw,
  // whereas 5000 characters start at 3000.
  EXPECT_EQ(r.status, 0) << s.name << "\n" << r.out << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
}

// Each entry's settings put the player where its script begins: none at all for a first start, and
// a finished chapter one with a Normal game to continue for menu-continue.
INSTANTIATE_TEST_SUITE_P(
    Menus, MenuScripts,
    testing::Values(MenuScript{"menu-first-start.txt", ""},
                    MenuScript{"menu-continue.txt", "--set PrivacyPolicyAccepted=1 --set FearWardUsed=1 --set ChapterOne=Done "
                                                    "--set ContinueQuality=Normal --set StoryWatched=0"},
                    MenuScript{"menu-achievement.txt", "--set PrivacyPolicyAccepted=1 --set FearWardUsed=1 --set StoryWatched=0"},
                    MenuScript{"menu-ghost.txt", "--set PrivacyPolicyAccepted=1 --set FearWardUsed=1"}),
    ScriptTestName);

TEST(MenuScripts, OptionsChangedInOneRunAreStillSetInTheNext) {
  TempDir dir;
  const std::string data = " --data-dir " + Quoted(dir.path());
  // The privacy setting is given to this run only; the next finds it in the shared directory.
  const auto first = Fivelocks("--headless" + data + " --set PrivacyPolicyAccepted=1 --script " +
                               Quoted(ScriptFile("menu-options.txt")));
  ASSERT_EQ(first.status, 0) << first.err.substr(first.err.size() > 2000 ? first.err.size() - 2000 : 0);
  // No --set here, so whatever the second script finds was stored by the first run. The assertion
  // above stops the test early when that run failed and there is nothing worth comparing.
  const auto second = Fivelocks("--headless" + data + " --script " + Quoted(ScriptFile("menu-options-kept.txt")));
  EXPECT_EQ(second.status, 0) << second.err.substr(second.err.size() > 2000 ? second.err.size() - 2000 : 0);
}

// The walkthroughs: the chapters played through the driver as a player plays them, from the main
// menu through the loading screen into the game level, each from a fresh data directory. They
// play several minutes of the game, so they have more time than a menu script.
constexpr int kWalkthroughSeconds = 600;

TEST(Walkthroughs, AGhostRunPlaysAllFiveChaptersToTheWinScreen) {
  TempDir dir;
  // The two empty strings stand for the environment and the prefix, which have to be passed to
  // reach the time limit behind them.
  const auto r = Fivelocks("--headless --data-dir " + Quoted(dir.path()) +
                               " --set PrivacyPolicyAccepted=1 --set FearWardUsed=1 --script " +
                               Quoted(ScriptFile("chapters-ghost.txt")),
                           "", "", kWalkthroughSeconds);
  // A walkthrough that gets stuck is ended by the limit with status 124, so it fails here like a
  // failed expectation.
  EXPECT_EQ(r.status, 0) << r.out << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
}

// Normal mode, the Butcher hunting: a run caught in chapter two goes on at chapter two, a run quit
// in the middle of chapter one goes on at chapter one's start, and a run from a fresh data
// directory keeps out of his way through all five chapters to the win screen.
class NormalWalkthroughs : public testing::TestWithParam<MenuScript> {};

TEST_P(NormalWalkthroughs, PlayToTheirEnd) {
  TempDir dir;
  // The common settings come first and the parameter's own after them, so an entry lists only what
  // sets its run apart.
  const auto r = Fivelocks("--headless --data-dir " + Quoted(dir.path()) +
                               " --set PrivacyPolicyAccepted=1 --set FearWardUsed=1 " + GetParam().settings +
                               " --script " + Quoted(ScriptFile(GetParam().name)),
                           "", "", kWalkthroughSeconds);
  EXPECT_EQ(r.status, 0) << r.out << r.err.substr(r.err.size() > 3000 ? r.err.size() - 3000 : 0);
}

// The death run starts with chapter one marked Done and a Normal game to continue, which brings it
// to chapter two without playing the first. The other two add nothing and begin a new game.
INSTANTIATE_TEST_SUITE_P(
    Walkthroughs, NormalWalkthroughs,
    testing::Values(MenuScript{"chapters-death.txt",
                               "--set ChapterOne=Done --set ContinueQuality=Normal --set StoryWatched=1"},
                    MenuScript{"chapters-quit.txt", ""}, MenuScript{"chapters-normal.txt", ""}),
    ScriptTestName);

}  // namespace
