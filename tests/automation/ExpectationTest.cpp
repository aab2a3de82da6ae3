/*
 * Checks how a path into a state dump is resolved and how the value found there is compared with a
 * word from a script. The tests share one fixed dump and need no engine. A path is resolved to a
 * node of that dump, an operator is parsed from its text, and the check joins the two into a
 * verdict with a reason. The reasons are tested word for word in places, since they are what a
 * script's user gets to read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/automation/DumpPath.h"
#include "app/automation/Expectation.h"

namespace automation {
namespace {

using Json = nlohmann::ordered_json;

// Built once and returned by reference, so its address stays the same and a test can compare
// pointers into it. Some values are there for edge cases: a time just off 1, a null, an empty list
// and an object name with a dot in it.
const Json& Dump() {
  static const Json dump = Json::parse(R"({
    "frame": 60, "time": 1.0000001, "timeScale": 0,
    "settings": {"ChapterOne": 1, "Language": "ru", "Sensitivity": 0.5},
    "quest": {"current": null, "number": 0, "tasks": []},
    "player": {"position": [1.5, 0, -2], "dead": false, "inventory": ["BronzeKey", "Crowbar"]},
    "objects": {"BronzeKey": {"active": true}, "Door.001": {"active": false}},
    "ui": {"message": "Find the bronze key"},
    "log": [{"level": "info", "text": "Game started"}, {"level": "warning", "text": "Door jammed"}]
  })");
  return dump;
}

// The flag tells whether the word stood in quotes, which decides whether it may be read as a
// number, a boolean or null, or only as text.
ScriptWord Bare(std::string text) { return {std::move(text), false}; }
ScriptWord Quoted(std::string text) { return {std::move(text), true}; }

TEST(DumpPath, ResolvesMembersIndicesAndNamesWithDots) {
  EXPECT_EQ(*ResolveDumpPath(Dump(), "settings.Language"), "ru");
  EXPECT_EQ(*ResolveDumpPath(Dump(), "player.position.0"), 1.5);
  // The dot in "Door.001" is part of the name. There is no member "Door", so the resolver has to
  // try the longer name before it can go on to "active".
  EXPECT_EQ(*ResolveDumpPath(Dump(), "objects.Door.001.active"), false);
  // The empty path gives the dump itself and not a copy, hence the comparison of addresses.
  EXPECT_EQ(ResolveDumpPath(Dump(), ""), &Dump());
  // The array has three elements, so index 3 is just past its end. The others are a negative
  // index, a name used on an array, a step into a plain number, half of a dotted name, and empty
  // parts at either end.
  for (const char* missing : {"settings.Nope", "player.position.3", "player.position.-1", "player.position.x",
                              "frame.value", "objects.Door", "settings.", ".settings"})
    EXPECT_EQ(ResolveDumpPath(Dump(), missing), nullptr) << missing;
}

TEST(Expectation, Operators) {
  struct Case {
    const char* path;
    const char* op;
    ScriptWord value;
    bool passes;
  };
  // What "contains" means depends on the value found: a whole element of a list, the whole text of
  // a log entry, a part of a string, or a member name of an object. A number contains nothing, so
  // 60 does not contain 6. The rows for "exists" and "absent" leave the word empty because those
  // operators take none.
  const Case cases[] = {
      {"frame", "==", Bare("60"), true},
      {"time", "==", Bare("1"), true},  // a float step's rounding is not a difference
      {"time", "==", Bare("1.001"), false},
      {"frame", "!=", Bare("61"), true},
      {"frame", "!=", Bare("60"), false},
      {"frame", "<", Bare("61"), true},
      {"frame", "<", Bare("60"), false},
      {"frame", "<=", Bare("60"), true},
      {"frame", ">", Bare("59.5"), true},
      {"frame", ">", Bare("60"), false},
      {"frame", ">=", Bare("60"), true},
      {"frame", ">=", Bare("60.5"), false},
      {"timeScale", "==", Bare("0"), true},
      {"settings.Language", "==", Bare("ru"), true},
      {"settings.Language", "==", Quoted("ru"), true},
      {"settings.Language", "<", Bare("sv"), true},
      {"settings.ChapterOne", "==", Quoted("1"), false},  // a quoted word is text, never a number
      {"player.dead", "==", Bare("false"), true},
      {"player.dead", "==", Quoted("false"), false},
      {"player.dead", "!=", Bare("true"), true},
      {"quest.current", "==", Bare("null"), true},
      {"quest.tasks", "==", Bare("[]"), true},
      {"player.position", "==", Bare("[1.5,0,-2]"), true},
      {"settings.Sensitivity", "exists", {}, true},
      {"settings.Missing", "exists", {}, false},
      {"settings.Missing", "absent", {}, true},
      {"quest.current", "absent", {}, false},  // null is a value, not an absence
      {"player.inventory", "contains", Bare("Crowbar"), true},
      {"player.inventory", "contains", Bare("Crow"), false},
      {"log", "contains", Quoted("Door jammed"), true},
      {"log", "contains", Quoted("Door"), false},
      {"ui.message", "contains", Bare("bronze"), true},
      {"ui.message", "contains", Bare("silver"), false},
      {"settings", "contains", Bare("ChapterOne"), true},
      {"frame", "contains", Bare("6"), false},
      {"settings.Missing", "==", Bare("0"), false},
      {"settings.Missing", "!=", Bare("0"), false},  // an absent value is not "anything else"
      {"player.dead", "<", Bare("1"), false},        // cannot be ordered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.op + " " + c.value.text);
    const auto op = ParseExpectOp(c.op);
    ASSERT_TRUE(op);
    const ExpectOutcome outcome = CheckExpectation(Dump(), c.path, *op, c.value);
    EXPECT_EQ(outcome.passed, c.passes) << outcome.reason;
    // Whatever the cause of a failure, its reason must name the path.
    if (!outcome.passed) {
      EXPECT_NE(outcome.reason.find(c.path), std::string::npos) << outcome.reason;
    }
  }
}

TEST(Expectation, FailureSaysWhatWasFound) {
  const auto outcome = CheckExpectation(Dump(), "player.dead", ExpectOp::Equal, Bare("true"));
  EXPECT_FALSE(outcome.passed);
  EXPECT_EQ(outcome.reason, "player.dead is false, expected true");
  EXPECT_EQ(CheckExpectation(Dump(), "settings.Nope", ExpectOp::Equal, Bare("1")).reason, "settings.Nope is absent");
}

TEST(Expectation, AValueThatIsNotUtf8IsShownWithReplacementCharacters) {
  // The byte FF can never occur in UTF-8, and the JSON library throws by default when asked to
  // write such text. The check must still give a reason, with EF BF BD, the replacement character,
  // in place of the byte. The letter after each escape is no hex digit, so the escape ends where
  // it should.
  const auto outcome = CheckExpectation(Dump(), "settings.Language", ExpectOp::Equal, Bare("r\xFFu"));
  EXPECT_FALSE(outcome.passed);
  EXPECT_EQ(outcome.reason, "settings.Language is \"ru\", expected \"r\xEF\xBF\xBDu\"");
}

TEST(Expectation, UnknownOperator) {
  // Operators match whole and by case, so "Contains" is unknown although "contains" is not.
  for (const char* bad : {"=", "===", "<>", "has", "Contains", ""}) EXPECT_FALSE(ParseExpectOp(bad)) << bad;
}

}  // namespace
}  // namespace automation
