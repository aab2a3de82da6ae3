#pragma once
// Plays an automation script against a running engine, line by line, with a fixed real-time step
// per frame. The command language is documented with the game (automation.md); in short:
//   wait SECONDS | wait until PATH OP [VALUE] [timeout SECONDS] | frames N
//   stick X Y [SECONDS] | look H Y [SECONDS] | lookat OBJECT | walkto OBJECT [RADIUS] [walk|sprint]
//   teleport OBJECT [X Y Z] | interact | press NAME | set NAME VALUE | tap X Y
//   expect PATH OP [VALUE] | dump FILE|- | screenshot FILE | log TEXT | quit
// A count of frames (given, or seconds at the step) beyond kMaxFrames is refused, never wrapped.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/automation/CommandResult.h"
#include "app/automation/Expectation.h"
#include "app/automation/InputDriver.h"
#include "app/automation/ScriptTokenizer.h"

namespace engine {
class Engine;
}

namespace automation {

class RunLog;

// The most frames one line may run: 2^31 - 1, more than a year of play at 60 frames a second.
inline constexpr long long kMaxFrames = 2147483647;

struct ScriptOptions {
  // Real seconds per frame (the headless loop's fixed step).
  float step = 1.0f / 60.0f;
  // Reseeds the engine's random numbers before the first line, when set.
  std::optional<std::uint32_t> seed;
  // Named in messages ("walk.txt line 12 ...").
  std::string sourceName = "script";
  // Where `dump -` writes, and where the message of a failed line goes. Null: standard streams.
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
  // Called after every frame the script runs (a window renders and presents here).
  std::function<void()> afterFrame;
  // Saves a PNG of the current frame; unset when headless, where `screenshot` succeeds doing nothing.
  std::function<bool(const std::filesystem::path&)> screenshot;
  // The input side; null: an EngineInputDriver made for the run.
  InputDriver* input = nullptr;
  // The engine to drive; null: the current one.
  engine::Engine* engine = nullptr;
};

struct ScriptResult {
  ScriptStatus status = ScriptStatus::Ok;
  int line = 0;         // the line that ended the script early, 0 when it ran to its end
  std::string message;  // names the line and says why; empty on success
  int exitStatus() const { return static_cast<int>(status); }
};

class ScriptRunner {
 public:
  ScriptRunner(engine::Engine& engine, InputDriver& input, ScriptOptions options);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  ScriptResult Run(std::string_view scriptText);

  // Frames run by this runner so far.
  std::uint64_t framesRun() const { return framesRun_; }

 private:
  struct Outcome;
  // PATH OP [VALUE], as `expect` and `wait until` read it.
  struct Condition {
    std::string path;
    ExpectOp op = ExpectOp::Equal;
    ScriptWord value;
  };
  Outcome Execute(const ScriptLine& line);
  Outcome WaitUntil(const ScriptLine& line);
  // The words [first, end) of the line as a condition, or nothing with `why` set.
  std::optional<Condition> ReadCondition(const ScriptLine& line, std::size_t first, std::size_t end,
                                         std::string_view command, std::string& why) const;
  ExpectOutcome Check(const Condition& condition) const;
  // One frame. False when the game has quit and no frame can run.
  bool Step();
  // Holds an input for `seconds` (at least one frame), then releases it.
  CommandResult Hold(const ScriptLine& line, std::size_t secondsWord,
                     const std::function<CommandResult()>& press, const std::function<void()>& release);
  CommandResult RunFrames(long long frames);
  Outcome TypeDigits(const std::string& path, const std::string& prefix);
  Outcome OpenDoor(const std::string& door);
  // Seconds at the step as a count of frames, or nothing (with `why`) when negative or too many.
  std::optional<long long> FramesFor(double seconds, std::string_view what, std::string& why) const;

  engine::Engine& engine_;
  InputDriver& input_;
  ScriptOptions options_;
  std::uint64_t framesRun_ = 0;
  std::unique_ptr<RunLog> log_;
};

// Runs a script file or text on the current engine (or options.engine) and answers the exit
// status: 0 all lines succeeded, 1 an expect failed, 2 a line could not be carried out (also: the
// file cannot be read). The message of a failure goes to options.err (standard error by default).
int RunScriptFile(const std::filesystem::path& file, ScriptOptions options = {});
int RunScriptText(std::string_view text, ScriptOptions options = {});

}  // namespace automation
