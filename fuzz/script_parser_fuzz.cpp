// libFuzzer target: the automation script parser on arbitrary text. Splitting into lines and
// words, reading numbers and checking `expect` lines against a small dump must never crash, and
// what it answers must hold together: lines in order, a line's words read back from its own text,
// numbers finite and whole numbers within range.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "app/automation/Expectation.h"
#include "app/automation/ScriptTokenizer.h"

namespace {

using automation::ScriptLine;
using automation::ScriptWord;

const nlohmann::ordered_json& Dump() {
  static const auto dump = nlohmann::ordered_json::parse(R"({
    "frame": 3, "time": 0.05, "scenes": ["PlayableArena"],
    "settings": {"Complexity": 1, "Name": "caf\u00e9", "Volume": 0.5},
    "player": {"position": [1, 0, -2], "dead": false, "inventory": ["BronzeKey"]},
    "objects": {"Door.001": {"active": true}},
    "log": [{"level": "info", "text": "Five Locks starting"}]
  })");
  return dump;
}

void Check(bool holds) {
  if (!holds) std::abort();
}

bool SameWords(const std::vector<ScriptWord>& a, const std::vector<ScriptWord>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].quoted != b[i].quoted) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto lines = automation::TokenizeScript(text);
  int previous = 0;
  for (const ScriptLine& line : lines) {
    Check(line.number > previous);
    previous = line.number;
    if (!line.error.empty()) {
      Check(line.words.empty());
      continue;
    }
    Check(!line.words.empty());
    // The line as kept for messages reads back as the same words.
    const auto again = automation::TokenizeScript(line.text);
    Check(again.size() == 1 && SameWords(again.front().words, line.words));

    for (const ScriptWord& word : line.words) {
      if (const auto number = automation::ParseScriptNumber(word.text)) Check(std::isfinite(*number));
      if (const auto whole = automation::ParseScriptInteger(word.text))
        Check(*whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max());
    }
    // An expect line, whatever its words: PATH OP [VALUE].
    if (line.words.size() >= 3) {
      if (const auto op = automation::ParseExpectOp(line.words[2].text)) {
        const ScriptWord value = line.words.size() > 3 ? line.words[3] : ScriptWord{};
        const auto outcome = automation::CheckExpectation(Dump(), line.words[1].text, *op, value);
        Check(outcome.passed == outcome.reason.empty());
      }
    }
  }
  Check(previous <= static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
  return 0;
}
