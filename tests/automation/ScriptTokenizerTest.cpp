/*
 * Checks how script text is cut into lines of words and how words are read as numbers. The
 * tokenizer drops blank and comment lines but keeps the original line numbers, marks each word as
 * quoted or not, and reports a broken line within the result. The number parsers are tested on
 * their own, mostly with input they must refuse. No engine is needed, as these are plain functions
 * on text.
 */
#include <gtest/gtest.h>

#include "app/automation/ScriptTokenizer.h"

namespace automation {
namespace {

// Leaves out the quoted flags, so the words can be compared with a plain list.
std::vector<std::string> Texts(const ScriptLine& line) {
  std::vector<std::string> out;
  for (const auto& w : line.words) out.push_back(w.text);
  return out;
}

TEST(ScriptTokenizer, SplitsWordsAndKeepsLineNumbersPastBlanksAndComments) {
  // Six lines go in and three come out, numbered 4 to 6. Tabs and runs of spaces separate words,
  // the carriage return is not part of the last word, and the final line needs no line break.
  const auto lines = TokenizeScript(
      "# a whole-line comment\n"
      "\n"
      "   \t  \n"
      "wait 1.5   # trailing comment\n"
      "\tstick  0.5\t-1 2\r\n"
      "quit");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 4);
  EXPECT_EQ(Texts(lines[0]), (std::vector<std::string>{"wait", "1.5"}));
  // The stored text ends before the comment and the spaces in front of it.
  EXPECT_EQ(lines[0].text, "wait 1.5");
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(Texts(lines[1]), (std::vector<std::string>{"stick", "0.5", "-1", "2"}));
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_EQ(Texts(lines[2]), (std::vector<std::string>{"quit"}));
}

TEST(ScriptTokenizer, QuotedWords) {
  // The two lists run in parallel, one flag for each word.
  struct Case {
    const char* line;
    std::vector<std::string> words;
    std::vector<bool> quoted;
  };
  // A hash inside quotes is text. An empty pair of quotes still makes a word. A backslash escapes
  // a quote or another backslash, but before an "n" it stays as it is, so no line break is made.
  // Quotes that start in the middle of a word join it, and the whole word counts as quoted.
  const Case cases[] = {
      {R"(press "Start Game")", {"press", "Start Game"}, {false, true}},
      {R"(log "# not a comment" # but this is)", {"log", "# not a comment"}, {false, true}},
      {R"(expect ui.message == "")", {"expect", "ui.message", "==", ""}, {false, false, false, true}},
      {R"(expect settings.Name == "true")", {"expect", "settings.Name", "==", "true"}, {false, false, false, true}},
      {R"(log "say \"hi\" \\ \n")", {"log", R"(say "hi" \ \n)"}, {false, true}},
      {R"(press Big"Red Button")", {"press", "BigRed Button"}, {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto lines = TokenizeScript(c.line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].error.empty());
    EXPECT_EQ(Texts(lines[0]), c.words);
    // Bounded by both lists, because the check above does not stop the test when the number of
    // words differs.
    for (std::size_t i = 0; i < c.quoted.size() && i < lines[0].words.size(); ++i)
      EXPECT_EQ(lines[0].words[i].quoted, c.quoted[i]) << "word " << i;
  }
}

TEST(ScriptTokenizer, UnclosedQuoteIsAnErrorOnItsOwnLine) {
  // The broken line stays in the result with its number and an error but no words. The open quote
  // ends with its line, so "quit" is still read as a command.
  const auto lines = TokenizeScript("wait 1\npress \"Start Game\nquit\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].error.empty());
  EXPECT_EQ(lines[1].number, 2);
  EXPECT_FALSE(lines[1].error.empty());
  EXPECT_TRUE(lines[1].words.empty());
  EXPECT_TRUE(lines[2].error.empty());
}

TEST(ScriptTokenizer, Numbers) {
  // Signs, a missing digit on one side of the point and leading zeros are accepted.
  const std::pair<const char*, double> good[] = {{"0", 0.0},   {"1.5", 1.5}, {"-1", -1.0}, {"+2", 2.0},
                                                 {".5", 0.5},  {"2.", 2.0},  {"-0.25", -0.25},
                                                 {"007", 7.0}};
  for (const auto& [text, value] : good) {
    const auto parsed = ParseScriptNumber(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_DOUBLE_EQ(*parsed, value) << text;
  }
  // Stricter than the C library's parser, which would take "1e3", "nan", "inf" and a leading
  // space, and would stop quietly at the "s" of "1.5s".
  for (const char* bad : {"", "-", ".", "1,5", "1.2.3", "1e3", "abc", "nan", "inf", "1.5s", "--1", "+-1", " 1"})
    EXPECT_FALSE(ParseScriptNumber(bad)) << '"' << bad << '"';
}

TEST(ScriptTokenizer, Integers) {
  EXPECT_EQ(ParseScriptInteger("120"), 120);
  EXPECT_EQ(ParseScriptInteger("-3"), -3);
  EXPECT_EQ(ParseScriptInteger("+3"), 3);
  // A decimal point is refused even when nothing follows it. The last one is all digits but too
  // large.
  for (const char* bad : {"", "1.0", "1.", "12a", "++1", "99999999999"}) EXPECT_FALSE(ParseScriptInteger(bad)) << bad;
}

}  // namespace
}  // namespace automation
