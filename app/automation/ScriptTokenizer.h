#pragma once
// Splits an automation script into lines of words.
//
// One command a line. Words are separated by spaces or tabs; a word with spaces is written in
// double quotes, and inside quotes \" stands for a quote and \\ for a backslash (any other
// backslash is kept as it is). Outside quotes, '#' starts a comment that runs to the end of the
// line. Lines left with no words (blank or comment only) are dropped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

struct ScriptWord {
  std::string text;
  // Written (at least partly) in quotes: an expected value "true" is then the text, not the bool.
  bool quoted = false;
};

struct ScriptLine {
  int number = 0;    // 1-based, as an editor shows it
  std::string text;  // the line as written, without its comment and outer spaces (for messages)
  std::vector<ScriptWord> words;
  // Set when the line cannot be read (an unclosed quote); words are then empty.
  std::string error;
};

std::vector<ScriptLine> TokenizeScript(std::string_view text);

// A number as scripts write it: optional sign, digits, optional '.' and digits ("-1", "0.5",
// ".5", "2."). Anything else (a comma, an exponent, "nan", trailing text) answers nullopt.
std::optional<double> ParseScriptNumber(std::string_view word);

// A whole number (sign and digits only) within int range.
std::optional<long long> ParseScriptInteger(std::string_view word);

}  // namespace automation
