/*
 * Turns script text into input and engine frames and reports the first line that fails. Run hands
 * each tokenized line to Execute, which checks it against the command table, reads its arguments
 * and calls the input driver, the state dump or one of the longer routines for doors, keypads and
 * waiting. Game time passes only through Step, which is also lent to the driver as a callback, so
 * frames run inside a driver command are counted and presented like the others. The free functions
 * at the end supply a default engine, driver and error stream, and turn the result into an exit
 * status.
 */
#include "app/automation/ScriptRunner.h"

#include "app/automation/DumpPath.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/automation/EngineInputDriver.h"
#include "app/automation/Expectation.h"
#include "app/automation/RunLog.h"
#include "app/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace automation {

using Json = nlohmann::ordered_json;

// What one line came to. A default one means success, which is why handlers end with an empty
// return; quit is separate from the status because it ends the script without being a failure.
struct ScriptRunner::Outcome {
  ScriptStatus status = ScriptStatus::Ok;
  std::string reason;
  bool quit = false;

  static Outcome From(const CommandResult& r) {
    return r.ok ? Outcome{} : Outcome{ScriptStatus::LineFailed, r.reason, false};
  }
  static Outcome Fail(std::string why) { return {ScriptStatus::LineFailed, std::move(why), false}; }
};

namespace {

struct CommandInfo {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;  // SIZE_MAX: the rest of the line
  std::string_view usage;
};

// Larger than a real word count, so it can stand for no upper limit.
constexpr std::size_t kRest = static_cast<std::size_t>(-1);

// Argument counts leave out the command word itself. Where a command has several forms, the range
// only spans them and Execute narrows it: teleport lets 1 to 4 through here, then refuses 2 and 3.
// A new row also needs its own branch in Execute, since a command that matches no branch there
// reaches the end and quits the script.
constexpr CommandInfo kCommands[] = {
    {"wait", 1, 7, "wait SECONDS | wait until PATH OP [VALUE] [timeout SECONDS]"},
    {"frames", 1, 1, "frames N"},
    {"stick", 2, 3, "stick X Y [SECONDS]"},
    {"look", 2, 3, "look H Y [SECONDS]"},
    {"lookat", 1, 1, "lookat OBJECT"},
    {"walkto", 1, 3, "walkto OBJECT [RADIUS] [walk|sprint]"},
    {"approach", 1, 2, "approach DOOR [walk|sprint]"},
    {"through", 1, 2, "through DOOR [walk|sprint]"},
    {"open", 1, 1, "open DOOR"},
    {"teleport", 1, 4, "teleport OBJECT [X Y Z]"},
    {"interact", 0, 0, "interact"},
    {"type", 2, 2, "type PATH PREFIX"},
    {"press", 1, 1, "press NAME"},
    {"set", 2, 2, "set NAME VALUE"},
    {"tap", 2, 2, "tap X Y"},
    {"expect", 2, 3, "expect PATH OP [VALUE]"},
    {"dump", 1, 1, "dump FILE|-"},
    {"screenshot", 1, 1, "screenshot FILE"},
    {"log", 1, kRest, "log TEXT"},
    {"quit", 0, 0, "quit"},
};

const CommandInfo* FindCommand(std::string_view name) {
  for (const CommandInfo& info : kCommands)
    if (info.name == name) return &info;
  return nullptr;
}

// A number argument, or the reason it is not one.
std::optional<double> NumberArg(const ScriptLine& line, std::size_t index, std::string_view what, std::string& why) {
  const auto value = ParseScriptNumber(line.words[index].text);
  if (!value) why = std::string(what) + " must be a number, not " + Quoted(line.words[index].text);
  return value;
}

constexpr std::string_view kOperators = "(== != < <= > >= exists absent contains lacks)";

// `wait until` gives up after this much time unless told otherwise, seconds.
constexpr double kDefaultUntilTimeout = 30.0;

}  // namespace

// The RunLog is made here and not in Run, so lines logged between construction and the first
// command are collected too.
ScriptRunner::ScriptRunner(engine::Engine& engine, InputDriver& input, ScriptOptions options)
    : engine_(engine), input_(input), options_(std::move(options)), log_(std::make_unique<RunLog>()) {}

// Defined here because the header only declares RunLog, and unique_ptr needs the complete type to
// delete it.
ScriptRunner::~ScriptRunner() = default;

// The quit request is tested before the frame, so one raised during a Tick still lets that frame
// finish and be counted, and stops the next. The driver prepares its input before the Tick that
// reads it, and afterFrame sees the finished frame.
bool ScriptRunner::Step() {
  if (engine_.quitRequested()) return false;
  input_.BeforeFrame();
  engine_.Tick(options_.step);
  ++framesRun_;
  if (options_.afterFrame) options_.afterFrame();
  return true;
}

std::optional<long long> ScriptRunner::FramesFor(double seconds, std::string_view what, std::string& why) const {
  if (seconds < 0.0) {
    why = std::string(what) + " must not be negative";
    return std::nullopt;
  }
  // Rounds to the nearest frame, since the float step is slightly more than 1/60: 0.5 s comes to
  // about 29.999998 frames, which truncation would make 29 and not 30. Durations under half a step
  // become 0 frames.
  const double frames = std::round(seconds / static_cast<double>(options_.step));
  // Compared while still a double, so a huge value is refused before the cast to an integer could
  // overflow.
  if (frames > static_cast<double>(kMaxFrames)) {
    why = std::string(what) + " is out of range: at most " +
          std::to_string(static_cast<long long>(static_cast<double>(kMaxFrames) * options_.step)) + " s";
    return std::nullopt;
  }
  return static_cast<long long>(frames);
}

// A count of 0 succeeds without touching the engine, even when a quit is already requested.
CommandResult ScriptRunner::RunFrames(long long frames) {
  for (long long i = 0; i < frames; ++i)
    if (!Step()) return CommandResult::Failed("the game has quit");
  return CommandResult::Done();
}

// The duration is read before the press, so a bad SECONDS word leaves the input as it was.
// secondsWord is the index of that optional word; without it the input is held for one frame.
CommandResult ScriptRunner::Hold(const ScriptLine& line, std::size_t secondsWord,
                                 const std::function<CommandResult()>& press, const std::function<void()>& release) {
  long long frames = 1;
  if (line.words.size() > secondsWord) {
    std::string why;
    const auto seconds = NumberArg(line, secondsWord, "SECONDS", why);
    const auto count = seconds ? FramesFor(*seconds, "SECONDS", why) : std::nullopt;
    if (!count) return CommandResult::Failed(why);
    // A hold such as 0.005 s rounds to 0 frames; it is raised to 1 so that the game sees the input
    // at all.
    frames = std::max(1LL, *count);
  }
  if (CommandResult pressed = press(); !pressed.ok) return pressed;
  CommandResult ran = RunFrames(frames);
  // Runs even when the game quit during the hold, because the driver keeps a deflection until it
  // is changed.
  release();
  return ran;
}

// Checks run from general to specific: the tokenizer's own error, the command name, the argument
// count, then each argument. The later steps lean on the earlier ones, as word(i) does no bounds
// check and is valid up to minArgs only once the count has passed.
ScriptRunner::Outcome ScriptRunner::Execute(const ScriptLine& line) {
  if (!line.error.empty()) return Outcome::Fail(line.error);
  const std::string& command = line.words.front().text;
  const CommandInfo* info = FindCommand(command);
  if (!info) return Outcome::Fail("unknown command " + Quoted(command));
  const std::size_t args = line.words.size() - 1;
  if (args < info->minArgs || (info->maxArgs != kRest && args > info->maxArgs))
    return Outcome::Fail("usage: " + std::string(info->usage));
  const auto word = [&](std::size_t i) -> const std::string& { return line.words[i].text; };
  std::string why;

  if (command == "wait") {
    if (word(1) == "until") return WaitUntil(line);
    // The table allows more words for the "until" form, so a plain wait has to refuse extras such
    // as "wait 1 2" itself.
    if (args != 1) return Outcome::Fail("usage: " + std::string(info->usage));
    const auto seconds = NumberArg(line, 1, "SECONDS", why);
    const auto frames = seconds ? FramesFor(*seconds, "SECONDS", why) : std::nullopt;
    if (!frames) return Outcome::Fail(why);
    return Outcome::From(RunFrames(*frames));
  }
  if (command == "frames") {
    const auto frames = ParseScriptInteger(word(1));
    // A word that reads as a number but not as an integer, and has no decimal point, is taken for
    // a whole number too large to hold. "2.5" has a point and gets the message below.
    if (!frames && ParseScriptNumber(word(1)) && word(1).find('.') == std::string::npos)
      return Outcome::Fail("N is out of range: at most " + std::to_string(kMaxFrames) + " frames");
    if (!frames || *frames < 0) return Outcome::Fail("N must be a whole number of frames, not " + Quoted(word(1)));
    return Outcome::From(RunFrames(*frames));
  }
  if (command == "stick" || command == "look") {
    const auto x = NumberArg(line, 1, command == "stick" ? "X" : "H", why);
    // Y is read only when X was good, so the message names the first bad argument.
    const auto y = x ? NumberArg(line, 2, "Y", why) : std::nullopt;
    if (!x || !y) return Outcome::Fail(why);
    if (command == "stick") {
      if (std::fabs(*x) > 1.0 || std::fabs(*y) > 1.0) return Outcome::Fail("X and Y must lie within -1..1");
      const engine::Vector2 deflection(static_cast<float>(*x), static_cast<float>(*y));
      return Outcome::From(Hold(
          line, 3, [&] { return input_.SetStick(deflection); }, [&] { input_.SetStick(engine::Vector2(0.0f)); }));
    }
    return Outcome::From(Hold(
        line, 3, [&] { return input_.SetLook(static_cast<float>(*x), static_cast<float>(*y)); },
        [&] { input_.SetLook(0.0f, 0.0f); }));
  }
  if (command == "lookat") return Outcome::From(input_.LookAt(word(1), [this] { return Step(); }));
  if (command == "walkto") {
    double radius = 1.0;
    WalkPace pace = WalkPace::Walk;
    bool radiusGiven = false, paceGiven = false;
    for (std::size_t i = 2; i < line.words.size(); ++i) {
      // Radius and pace may come in either order: "walkto Desk 2 sprint" and "walkto Desk sprint
      // 2" mean the same. A second pace word is not matched here and fails below as a radius.
      if (!paceGiven && (word(i) == "walk" || word(i) == "sprint")) {
        pace = word(i) == "walk" ? WalkPace::Walk : WalkPace::Sprint;
        paceGiven = true;
        continue;
      }
      if (radiusGiven) return Outcome::Fail("usage: " + std::string(info->usage));
      const auto r = NumberArg(line, i, "RADIUS", why);
      if (!r) return Outcome::Fail(why + " (nor walk or sprint)");
      if (*r <= 0.0) return Outcome::Fail("RADIUS must be more than 0");
      radius = *r;
      radiusGiven = true;
    }
    return Outcome::From(input_.WalkTo(word(1), static_cast<float>(radius), pace, [this] { return Step(); }));
  }
  if (command == "through" || command == "approach") {
    if (args == 2 && word(2) != "walk" && word(2) != "sprint") return Outcome::Fail("usage: " + std::string(info->usage));
    const WalkPace pace = args == 2 && word(2) == "sprint" ? WalkPace::Sprint : WalkPace::Walk;
    // The two commands differ only in this flag: approach stops in front of the door, through goes
    // on across it.
    return Outcome::From(input_.WalkThrough(word(1), command == "through", pace, [this] { return Step(); }));
  }
  if (command == "teleport") {
    if (args != 1 && args != 4) return Outcome::Fail("usage: " + std::string(info->usage));
    engine::Vector3 offset(0.0f);
    // Words 2, 3 and 4 become x, y and z. With no offset given the loop does not run and the
    // offset stays zero.
    for (std::size_t i = 0; args == 4 && i < 3; ++i) {
      const auto metres = NumberArg(line, 2 + i, i == 0 ? "X" : i == 1 ? "Y" : "Z", why);
      if (!metres) return Outcome::Fail(why);
      offset[static_cast<int>(i)] = static_cast<float>(*metres);
    }
    return Outcome::From(input_.Teleport(word(1), offset));
  }
  if (command == "interact") return Outcome::From(input_.Interact());
  if (command == "type") return TypeDigits(word(1), word(2));
  if (command == "open") return OpenDoor(word(1));
  if (command == "press") return Outcome::From(input_.Press(word(1)));
  if (command == "set") return Outcome::From(input_.Set(word(1), line.words[2]));
  if (command == "tap") {
    const auto x = NumberArg(line, 1, "X", why);
    const auto y = x ? NumberArg(line, 2, "Y", why) : std::nullopt;
    if (!x || !y) return Outcome::Fail(why);
    return Outcome::From(
        input_.Tap(engine::Vector2(static_cast<float>(*x), static_cast<float>(*y)), [this] { return Step(); }));
  }
  if (command == "expect") {
    std::optional<Condition> condition = ReadCondition(line, 1, line.words.size(), "expect", why);
    if (!condition) return Outcome::Fail(why);
    const ExpectOutcome outcome = Check(*condition);
    if (outcome.passed) return {};
    return {ScriptStatus::ExpectFailed, outcome.reason, false};
  }
  if (command == "dump") {
    // The replace handler puts a substitute character in place of invalid UTF-8, where the
    // library's default would throw and end the run.
    const std::string text = BuildStateDump().dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (word(1) == "-") {
      std::ostream& out = options_.out ? *options_.out : std::cout;
      out << text << std::flush;
      return {};
    }
    std::ofstream file(word(1), std::ios::binary | std::ios::trunc);
    if (file) file << text;
    // One test after the write covers a failed open as well, since both leave the stream in a
    // failed state.
    if (!file) return Outcome::Fail("cannot write " + Quoted(word(1)));
    return {};
  }
  if (command == "screenshot") {
    if (!options_.screenshot) return {};
    if (!options_.screenshot(word(1))) return Outcome::Fail("cannot save a screenshot to " + Quoted(word(1)));
    return {};
  }
  if (command == "log") {
    std::string text;
    for (std::size_t i = 1; i < line.words.size(); ++i) {
      if (i > 1) text += ' ';
      // Words are joined by single spaces, whatever spacing separated them in the script.
      text += line.words[i].text;
    }
    engine::Log::Info(text);
    return {};
  }
  // quit
  return {ScriptStatus::Ok, {}, true};
}

// Reads the door's state, walks up, faces the leaf, presses interact and waits out the swing. The
// state is read again after the walk and after the turn because both run frames, and the interact
// button acts on whatever it offers at that moment; a door that has opened by then ends the
// command successfully without a press.
ScriptRunner::Outcome ScriptRunner::OpenDoor(const std::string& door) {
  // As a player opens a door: only a shut one, from in front of it, and waits for the swing.
  const std::string path = "doors." + door + ".open";
  // Empty when the dump has no boolean at that path. The first read turns that into a failed line;
  // the later ones compare with true, so they treat it as not open.
  const auto isOpen = [&path]() -> std::optional<bool> {
    const Json dump = BuildStateDumpFor(path);
    const Json* value = ResolveDumpPath(dump, path);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
  };
  const std::optional<bool> open = isOpen();
  if (!open) return Outcome::Fail(Quoted(door) + " is no door of the dump");
  if (*open) return {};
  // In front of it; where no walk gets square to it (a landing beside the door), from where the
  // walk ends, if the leaf is within reach there.
  const CommandResult walked = input_.WalkThrough(door, false, WalkPace::Walk, [this] { return Step(); });
  // Someone else (he) may open it meanwhile.
  if (isOpen() == std::optional<bool>(true)) return {};
  // A failed walk does not end the command, as the leaf may still be in reach. If the turn or the
  // press then fails too, the walk's reason is reported, being the earlier cause; if they succeed,
  // the walk's failure is dropped.
  if (CommandResult looked = input_.LookAt(door + "/Hinge/Leaf", [this] { return Step(); }); !looked.ok)
    return Outcome::From(walked.ok ? looked : walked);
  if (isOpen() == std::optional<bool>(true)) return {};
  if (CommandResult pressed = input_.Interact(); !pressed.ok) return Outcome::From(walked.ok ? pressed : walked);
  constexpr long long kSwingFrames = 72;  // 1.2 s: the leaf is out of the way
  // Runs the full count even if the door reads as open sooner, so the next line starts with the
  // swing over. Being a count of frames, it lasts 1.2 s only at the default step.
  for (long long f = 0; f < kSwingFrames; ++f) {
    if (CommandResult ran = RunFrames(1); !ran.ok) return Outcome::From(ran);
  }
  // Counts as a failed expectation, exit status 1, because the steps themselves were carried out;
  // a step that could not be done gives status 2.
  if (isOpen() != std::optional<bool>(true)) return {ScriptStatus::ExpectFailed, Quoted(door) + " did not open", false};
  return {};
}

// The text is read once, before any key is pressed, so changes to it while typing have no effect.
// Digits keep their order and repeats: "Code 4-7-4" with the prefix "Key" presses Key4, Key7 and
// Key4. The first key that cannot be faced or pressed ends the command, leaving the earlier ones
// typed.
ScriptRunner::Outcome ScriptRunner::TypeDigits(const std::string& path, const std::string& prefix) {
  // The digits of a text the player can read (a note in the inventory), typed on the keypad as a
  // player does: look at each digit's key and press it.
  const Json dump = BuildStateDumpFor(path);
  const Json* value = ResolveDumpPath(dump, path);
  if (!value || !value->is_string()) return Outcome::Fail(Quoted(path) + " is no text of the dump");
  std::string digits;
  for (char c : value->get<std::string>())
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) return Outcome::Fail(Quoted(path) + " holds no digits");
  constexpr long long kFramesBetweenKeys = 6;
  for (char digit : digits) {
    const std::string key = prefix + digit;
    if (CommandResult looked = input_.LookAt(key, [this] { return Step(); }); !looked.ok) return Outcome::From(looked);
    if (CommandResult pressed = input_.Interact(); !pressed.ok) return Outcome::From(pressed);
    // These frames also follow the last key, so the next line does not start on the frame of the
    // press.
    if (CommandResult ran = RunFrames(kFramesBetweenKeys); !ran.ok) return Outcome::From(ran);
  }
  return {};
}

// Callers must pass an end no smaller than first, or the unsigned count would wrap. For "expect
// PATH == 3" the range is 1 to 4, giving three words; "wait until" starts at 2.
std::optional<ScriptRunner::Condition> ScriptRunner::ReadCondition(const ScriptLine& line, std::size_t first,
                                                                   std::size_t end, std::string_view command,
                                                                   std::string& why) const {
  const std::size_t count = end - first;
  const std::string usage = "usage: " + std::string(command) + " PATH OP [VALUE]";
  if (count < 2 || count > 3) {
    why = usage;
    return std::nullopt;
  }
  Condition c;
  c.path = line.words[first].text;
  const std::string& opWord = line.words[first + 1].text;
  const auto op = ParseExpectOp(opWord);
  if (!op) {
    why = "unknown operator " + Quoted(opWord) + " " + std::string(kOperators);
    return std::nullopt;
  }
  c.op = *op;
  // Wrong both ways: an operator that needs a value without one, and an operator that takes none
  // followed by one. The message then shows the usage for that very operator.
  if (ExpectOpTakesValue(c.op) != (count == 3)) {
    why = "usage: " + std::string(command) + " PATH " + opWord + (ExpectOpTakesValue(c.op) ? " VALUE" : "");
    return std::nullopt;
  }
  // The whole word is copied, not just its text, so the comparison still knows whether it was
  // quoted.
  if (count == 3) c.value = line.words[first + 2];
  return c;
}

ExpectOutcome ScriptRunner::Check(const Condition& c) const {
  // The log of the whole run, not only the dump's last lines.
  if (c.path == "log" && (c.op == ExpectOp::Contains || c.op == ExpectOp::Lacks)) {
    const bool found = log_->Contains(c.value.text);
    // Passes when the text is found for contains, or not found for lacks. As the whole run is
    // searched, lacks fails for good once a matching line has been written.
    if (found == (c.op == ExpectOp::Contains)) return {true, {}};
    return {false, found ? "the log has a line with " + Quoted(c.value.text)
                         : "no line of the log has " + Quoted(c.value.text)};
  }
  return CheckExpectation(BuildStateDumpFor(c.path), c.path, c.op, c.value);
}

// Tests the condition, runs a frame and tests again until it holds or the time is used up. Running
// out of time is a failed expectation, while a quitting game is a line that could not be carried
// out, so the two end with different exit statuses.
ScriptRunner::Outcome ScriptRunner::WaitUntil(const ScriptLine& line) {
  // wait until PATH OP [VALUE] [timeout SECONDS]
  std::size_t end = line.words.size();
  double timeout = kDefaultUntilTimeout;
  std::string why;
  // Six words is the shortest line with a timeout: wait until PATH OP timeout SECONDS. Cutting the
  // last two off leaves only the condition for ReadCondition. A quoted "timeout" is not the
  // keyword and stays part of the condition.
  if (end >= 6 && line.words[end - 2].text == "timeout" && !line.words[end - 2].quoted) {
    const auto seconds = NumberArg(line, end - 1, "SECONDS", why);
    if (!seconds) return Outcome::Fail(why);
    timeout = *seconds;
    end -= 2;
  }
  const auto condition = ReadCondition(line, 2, end, "wait until", why);
  if (!condition) return Outcome::Fail(why + " [timeout SECONDS]");
  const auto frames = FramesFor(timeout, "SECONDS", why);
  if (!frames) return Outcome::Fail(why);
  // The test comes before the first frame, so a condition that already holds costs no time and a
  // timeout of 0 tests exactly once. A timeout of 0.05 s is 3 frames and up to 4 tests.
  for (long long frame = 0;; ++frame) {
    const ExpectOutcome outcome = Check(*condition);
    if (outcome.passed) return {};
    if (frame >= *frames) {
      std::ostringstream seconds;
      // The stream prints 30 as "30", where std::to_string would give "30.000000".
      seconds << timeout;
      return {ScriptStatus::ExpectFailed, "still not so after " + seconds.str() + " s: " + outcome.reason, false};
    }
    if (!Step()) return Outcome::Fail("the game has quit");
  }
}

// Lines run in order and the first failure ends the script. Tokenizer errors travel with their
// line and surface only when it is reached, so the lines before a malformed one still take effect.
ScriptResult ScriptRunner::Run(std::string_view scriptText) {
  if (options_.seed) engine_.random().Seed(*options_.seed);
  for (const ScriptLine& line : TokenizeScript(scriptText)) {
    const Outcome outcome = Execute(line);
    if (outcome.quit) break;
    if (outcome.status == ScriptStatus::Ok) continue;
    ScriptResult result;
    result.status = outcome.status;
    result.line = line.number;
    result.message = options_.sourceName + " line " + std::to_string(line.number) + " (" + line.text + "): " +
                     (outcome.status == ScriptStatus::ExpectFailed ? "expect failed: " : "") + outcome.reason;
    return result;
  }
  return {};
}

namespace {

int RunWithDefaults(std::string_view text, ScriptOptions options) {
  engine::Engine* engine = options.engine ? options.engine : engine::Engine::CurrentOrNull();
  // Bound to the stream itself and not to the options, so it stays usable after they are moved
  // into the runner.
  std::ostream& err = options.err ? *options.err : std::cerr;
  if (!engine) {
    err << options.sourceName << ": no engine is running\n";
    return static_cast<int>(ScriptStatus::LineFailed);
  }
  // Declared ahead of the runner, which keeps only a reference to the driver, so that the driver
  // is destroyed after it.
  std::unique_ptr<EngineInputDriver> ownDriver;
  InputDriver* input = options.input;
  if (!input) {
    ownDriver = std::make_unique<EngineInputDriver>();
    input = ownDriver.get();
  }
  ScriptRunner runner(*engine, *input, std::move(options));
  const ScriptResult result = runner.Run(text);
  if (!result.message.empty()) err << engine::ValidUtf8(result.message) << "\n";
  return result.exitStatus();
}

}  // namespace

int RunScriptFile(const std::filesystem::path& file, ScriptOptions options) {
  std::error_code ec;
  std::ifstream in;
  // The error_code form does not throw. A missing path or a directory leaves the stream unopened,
  // which the check below reports.
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  std::ostringstream text;
  // Inserting an empty buffer would set the fail state on text, so an empty file skips the copy
  // and runs as a script with no lines, which succeeds.
  if (in && in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
  if (!in.is_open() || in.bad()) {
    std::ostream& err = options.err ? *options.err : std::cerr;
    err << file.string() << ": cannot read the script\n";
    return static_cast<int>(ScriptStatus::LineFailed);
  }
  // The file's name is used only while the default is still in place, so a name chosen by the
  // caller is kept.
  if (options.sourceName == ScriptOptions{}.sourceName) options.sourceName = file.filename().string();
  return RunWithDefaults(text.str(), std::move(options));
}

int RunScriptText(std::string_view text, ScriptOptions options) { return RunWithDefaults(text, std::move(options)); }

}  // namespace automation
