/*
 * Turns the command line into Options, or into an exit status when the program should end at once.
 * CLI11 checks names, ranges and existing files while it parses, writing some values straight into
 * the options and others into locals. The locals are copied afterwards only for options that were
 * given, so an absent option stays distinct from one given its default value. The --set texts are
 * taken apart last, and every refusal leaves through one function that prints the reason and the
 * usage.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace app {

namespace {

constexpr const char* kUsage =
    "usage: fivelocks [--headless] [--frames N] [--scene NAME] [--script FILE] [--set KEY=VALUE]... "
    "[--data-dir DIR] [data | check-level FILE...]   (fivelocks --help lists every option)";

constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  done (for a script: every line succeeded)\n"
    "  1  the game could not do what was asked (no data directory, no window, a screenshot not\n"
    "     written, unreadable stored settings for `data`), or a script's expect failed\n"
    "  2  bad usage (an unknown option, a bad value, an unknown scene), or a script line that could\n"
    "     not be carried out";

// A whole number within [low, high], said plainly when it is not one: "not a number: abc".
CLI::Validator WholeNumber(long long low, long long high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        long long value = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        // from_chars takes a '-' but no '+', so a plus is stepped over: "+5" reads as 5. A lone
        // "+" leaves nothing to read and is refused below.
        if (first != last && *first == '+') ++first;
        const auto [end, ec] = std::from_chars(first, last, value);
        // The whole text must be used up: "12a" stops at the 'a' and is not a number. Overflow is
        // let through here, because a number too long for the type is still a number and belongs
        // to the range message below.
        if (first == last || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
          return "not a number: " + text;
        // For --width, "100" gives "out of range: 100 (160 to 16384)".
        if (ec == std::errc::result_out_of_range || value < low || value > high)
          return "out of range: " + text + " (" + std::to_string(low) + " to " + std::to_string(high) + ")";
        // An empty string is how a CLI11 validator reports success.
        return {};
      },
      "N");
}

// Chooses the stored type from the look of the value. On refusal it answers nullopt with the
// reason in `why`.
std::optional<StoredSetting> ReadSetting(const std::string& text, std::string& why) {
  // The first '=' splits, so "A=b=c" stores "b=c" under A. An empty key is refused, but an empty
  // value is allowed and stored as text.
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    why = "--set takes KEY=VALUE, not " + text;
    return std::nullopt;
  }
  StoredSetting setting{text.substr(0, eq), std::string()};
  const std::string value = text.substr(eq + 1);
  // Quotes force text: "5" in quotes stays a string, without them. The size test keeps a single
  // quote mark from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    setting.value = value.substr(1, value.size() - 2);
    return setting;
  }
  // Digits with an optional sign: an int; with one '.' among them: a float; anything else: text.
  std::string_view body = value;
  // The sign is dropped only for judging the shape; the number itself is read from `value`, which
  // still has it.
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) body.remove_prefix(1);
  const auto digitsOnly = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t dot = body.find('.');
  const bool whole = !body.empty() && digitsOnly(body);
  // One digit on either side of the dot is enough, so ".5" and "5." are floats while "." is text.
  // A second dot or an exponent fails the digit test, which makes "1.2.3" and "1e5" text.
  const bool real = dot != std::string_view::npos && body.size() > 1 && digitsOnly(body.substr(0, dot)) &&
                    digitsOnly(body.substr(dot + 1));
  if (!whole && !real) {
    setting.value = value;
    return setting;
  }
  // A value that got here has at least one digit, so its first character exists. Only '+' is
  // skipped, as from_chars reads '-' itself.
  const char* first = value.data() + (value[0] == '+' ? 1 : 0);
  const char* last = value.data() + value.size();
  if (whole) {
    std::int32_t number = 0;
    const auto [end, ec] = std::from_chars(first, last, number);
    // 2147483647 is stored; 2147483648 is refused rather than quietly becoming a float or text.
    if (ec != std::errc() || end != last) {
      why = "--set " + text + ": beyond a 32-bit int (quote the value to store it as text)";
      return std::nullopt;
    }
    setting.value = number;
    return setting;
  }
  float number = 0.0f;
  const auto [end, ec] = std::from_chars(first, last, number);
  if (ec != std::errc() || end != last) {
    why = "--set " + text + ": beyond what a stored float holds";
    return std::nullopt;
  }
  setting.value = number;
  return setting;
}

// Takes the result over by value and hands it back with the exit status set, so a caller can
// return it directly.
ParseResult Refuse(ParseResult result, const std::string& why, std::ostream& err) {
  err << "fivelocks: " << why << "\n" << kUsage << "\n";
  result.exitCode = kExitUsage;
  return result;
}

}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  ParseResult result;
  Options& o = result.options;

  CLI::App cli{"Five Locks: escape the house the Butcher patrols.", "fivelocks"};
  cli.footer(kExitStatuses);
  std::string dataDir;
  std::string lang;
  std::string scene;
  std::string script;
  std::vector<std::string> settings;
  // This and the locals above stand in for optional fields: the parser fills them, and they reach
  // the options only if given.
  int frames = 0;
  auto* dataDirOpt = cli.add_option("--data-dir", dataDir,
                                    "Directory of the stored settings, records and log (default: "
                                    "$FIVELOCKS_DATA_DIR, $XDG_DATA_HOME/fivelocks, ~/.local/share/fivelocks)");
  auto* langOpt = cli.add_option("--lang", lang, "Device language to report, as a code (en, ru, uk, de, ...)");
  // The limit is that of the 32-bit field, so 4294967296 is refused instead of wrapping to 0.
  cli.add_option("--seed", o.seed, "Seed of the game's random numbers")
      ->check(WholeNumber(0, std::numeric_limits<std::uint32_t>::max()))
      ->capture_default_str();
  cli.add_flag("--headless", o.headless, "Run without a window, in fixed steps of 1/60 s");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")
                        ->check(WholeNumber(0, std::numeric_limits<int>::max()));
  auto* sceneOpt = cli.add_option("--scene", scene, "Scene to start (default: Start, the way to the main menu; also PlayableArena, TestArena)");
  auto* scriptOpt = cli.add_option("--script", script, "Automation script to play")->check(CLI::ExistingFile);
  // A vector option would otherwise go on taking plain words as further values. With one value for
  // each --set, `--set A=1 B=2` is refused instead of storing two settings.
  cli.add_option("--set", settings,
                 "Store a setting before the game starts: KEY=5 an int, KEY=0.5 a float, KEY=text or "
                 "KEY=\"5\" text (repeatable)")
      ->allow_extra_args(false);
  std::string screenshot;
  auto* widthOpt = cli.add_option("--width", o.width, "Window width in pixels (default: as the game was left)")
                       ->check(WholeNumber(160, 16384))
                       ->capture_default_str();
  auto* heightOpt = cli.add_option("--height", o.height, "Window height in pixels (default: as the game was left)")
                        ->check(WholeNumber(120, 16384))
                        ->capture_default_str();
  cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 switches)");
  float renderScale = 1.0f;
  auto* renderScaleOpt =
      cli.add_option("--render-scale", renderScale,
                     "Draw the 3D view at this share of the window, 0.5 to 1 (default: adapts to hold 60 fps)")
          ->check(CLI::Range(0.5f, 1.0f));
  auto* screenshotOpt = cli.add_option("--screenshot", screenshot,
                                       "Render the frames (--frames, default 1), save the last as a PNG file and exit");
  // Giving both is a parse error and so ends as bad usage.
  screenshotOpt->excludes("--headless");
  auto* data = cli.add_subcommand("data", "Print the stored settings and every record file as JSON");
  data->fallthrough();  // `fivelocks data --data-dir DIR` as well as `fivelocks --data-dir DIR data`
  auto* checkLevel = cli.add_subcommand("check-level", "Check level files without running them; list every problem");
  checkLevel->add_option("files", o.levelFiles, "Level files (content/levels/*.json)")->required();
  auto* levelKinds = cli.add_subcommand("level-kinds", "Print every kind a level file may use, with its fields (Markdown)");

  try {
    // CLI11 reports help by throwing as well, and its help exceptions derive from ParseError.
    // Their handlers must stand before the general one, or --help would print a refusal and end
    // with 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    result.exitCode = 0;
    return result;
  } catch (const CLI::CallForAllHelp&) {
    out << cli.help("", CLI::AppFormatMode::All);
    result.exitCode = 0;
    return result;
  } catch (const CLI::ParseError& e) {
    // CLI11's own statuses (105, 108, 109, ...) mean nothing to a caller: bad usage is 2.
    return Refuse(std::move(result), e.what(), err);
  }
  // A subcommand tests true once it was parsed; with none of the three the command stays Play.
  if (*data) o.command = Command::Data;
  if (*checkLevel) o.command = Command::CheckLevel;
  if (*levelKinds) o.command = Command::LevelKinds;
  if (*dataDirOpt) {
    // An empty directory would quietly become the working directory's files, or the home one.
    if (dataDir.empty()) return Refuse(std::move(result), "--data-dir: an empty name is no directory", err);
    o.dataDir = dataDir;
  }
  if (*langOpt) o.lang = lang;
  // An option tests true when it was given, so `--frames 0` is kept as 0 while no --frames leaves
  // the field empty, which the frame loop treats as no limit.
  if (*framesOpt) o.frames = frames;
  if (*sceneOpt) o.scene = scene;
  if (*scriptOpt) o.script = script;
  if (*screenshotOpt) o.screenshot = screenshot;
  if (*renderScaleOpt) o.renderScale = renderScale;
  // One of the two is enough: `--width 800` alone means 800 by the default 720.
  o.windowSizeGiven = *widthOpt || *heightOpt;
  // Settings keep the order given, repeated keys included, and the first malformed one ends the
  // parse.
  for (const std::string& text : settings) {
    std::string why;
    auto setting = ReadSetting(text, why);
    if (!setting) return Refuse(std::move(result), why, err);
    o.settings.push_back(std::move(*setting));
  }
  if (o.command != Command::Play && !o.settings.empty())
    return Refuse(std::move(result), "--set: only a game that runs stores settings", err);
  // The exit status is still unset here, which tells the caller to go on with the command.
  return result;
}

}  // namespace app
