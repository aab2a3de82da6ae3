/*
 * Turns script text into numbered lines of words and reads numbers out of single words.
 * TokenizeScript cuts the text at newlines and passes each piece to TokenizeLine, which walks it
 * once, character by character. An unclosed quote does not stop the reading: it is stored as an
 * error on its own line, and the lines after it are still split.
 */
#include "app/automation/ScriptTokenizer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace automation {

namespace {

ScriptLine TokenizeLine(std::string_view line, int number) {
  ScriptLine out;
  out.number = number;
  ScriptWord word;
  // Tracked apart from word.text, so that a bare "" still yields a word, empty but quoted.
  bool inWord = false;
  bool inQuotes = false;
  auto finishWord = [&] {
    if (inWord) out.words.push_back(std::move(word));
    word = {};
    inWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"') {
        inQuotes = false;
      } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word.text += line[++i];
      } else {
        word.text += c;
      }
      continue;
    }
    if (c == '#') {
      // Shortens the view as well as ending the loop, because out.text is cut from it below.
      line = line.substr(0, i);
      break;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      finishWord();
    } else if (c == '"') {
      // A quote does not end the word it touches: a"b c"d becomes the single word ab cd, marked
      // quoted.
      inQuotes = true;
      inWord = true;
      word.quoted = true;
    } else {
      inWord = true;
      word.text += c;
    }
  }
  if (inQuotes) {
    out.words.clear();
    out.error = "a quote is not closed";
    return out;
  }
  finishWord();
  const std::size_t first = line.find_first_not_of(" \t\r");
  const std::size_t last = line.find_last_not_of(" \t\r");
  if (first != std::string_view::npos) out.text = std::string(line.substr(first, last - first + 1));
  return out;
}

}  // namespace

std::vector<ScriptLine> TokenizeScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  std::size_t start = 0;
  // With <=, an empty text or one ending in a newline gets a last pass over an empty piece, which
  // is then dropped.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    ++number;
    ScriptLine line = TokenizeLine(raw, number);
    if (!line.words.empty() || !line.error.empty()) lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::optional<double> ParseScriptNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '-' || word[i] == '+')) ++i;
  std::size_t digits = 0;
  bool dot = false;
  for (; i < word.size(); ++i) {
    const char c = word[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c == '.' && !dot) {
      dot = true;
    } else {
      return std::nullopt;
    }
  }
  // Rejects "", "-" and "."; it also makes word.front() below valid.
  if (digits == 0) return std::nullopt;
  // from_chars takes no leading '+'.
  std::string_view body = word.front() == '+' ? word.substr(1) : word;
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> ParseScriptInteger(std::string_view word) {
  std::string_view body = !word.empty() && word.front() == '+' ? word.substr(1) : word;
  if (body.empty() || body.front() == '+') return std::nullopt;
  // Wider than int, so 3000000000 parses and then fails the range check; a value too big even for
  // long long fails through ec.
  long long value = 0;
  const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec != std::errc() || ptr != body.data() + body.size()) return std::nullopt;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return value;
}

}  // namespace automation
