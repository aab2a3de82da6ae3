#pragma once
// How one script line ended, and how a whole script ended.
#include <string>
#include <string_view>

namespace automation {

// A script's exit status.
enum class ScriptStatus : int {
  Ok = 0,            // every line succeeded
  ExpectFailed = 1,  // an `expect` did not hold
  LineFailed = 2,    // a line could not be carried out (unknown command or object, no path, ...)
};

struct CommandResult {
  bool ok = true;
  std::string reason;  // why it could not be carried out

  static CommandResult Done() { return {}; }
  static CommandResult Failed(std::string why) { return {false, std::move(why)}; }
};

// A name or word as messages show it: in double quotes.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace automation
