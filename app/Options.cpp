#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {

ParseResult ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  ParseResult result;
  Options& o = result.options;

  CLI::App cli{"Five Locks: escape the house the Butcher patrols.", "fivelocks"};
  std::string dataDir;
  std::string lang;
  std::string scene;
  std::string script;
  int frames = 0;
  auto* dataDirOpt = cli.add_option("--data-dir", dataDir,
                                    "Directory of the stored settings, records and log (default: "
                                    "$FIVELOCKS_DATA_DIR, $XDG_DATA_HOME/fivelocks, ~/.local/share/fivelocks)");
  auto* langOpt = cli.add_option("--lang", lang, "Device language to report, as a code (en, ru, uk, de, ...)");
  cli.add_option("--seed", o.seed, "Seed of the game's random numbers")->capture_default_str();
  cli.add_flag("--headless", o.headless, "Run without a window, in fixed steps of 1/60 s");
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  auto* sceneOpt = cli.add_option("--scene", scene, "Scene to start (default: PlayableArena; also TestArena)");
  auto* scriptOpt = cli.add_option("--script", script, "Automation script to play")->check(CLI::ExistingFile);
  std::string screenshot;
  cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(160, 16384))->capture_default_str();
  cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(120, 16384))->capture_default_str();
  cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 switches)");
  float renderScale = 1.0f;
  auto* renderScaleOpt =
      cli.add_option("--render-scale", renderScale,
                     "Draw the 3D view at this share of the window, 0.5 to 1 (default: adapts to hold 60 fps)")
          ->check(CLI::Range(0.5f, 1.0f));
  auto* screenshotOpt = cli.add_option("--screenshot", screenshot,
                                       "Render the frames (--frames, default 1), save the last as a PNG file and exit");
  screenshotOpt->excludes("--headless");
  auto* data = cli.add_subcommand("data", "Print the stored settings and every record file as JSON");
  data->fallthrough();  // `fivelocks data --data-dir DIR` as well as `fivelocks --data-dir DIR data`
  auto* checkLevel = cli.add_subcommand("check-level", "Check level files without running them; list every problem");
  checkLevel->add_option("files", o.levelFiles, "Level files (content/levels/*.json)")->required();

  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    result.exitCode = cli.exit(e, out, err);
    return result;
  }
  if (*data) o.command = Command::Data;
  if (*checkLevel) o.command = Command::CheckLevel;
  if (*dataDirOpt) o.dataDir = dataDir;
  if (*langOpt) o.lang = lang;
  if (*framesOpt) o.frames = frames;
  if (*sceneOpt) o.scene = scene;
  if (*scriptOpt) o.script = script;
  if (*screenshotOpt) o.screenshot = screenshot;
  if (*renderScaleOpt) o.renderScale = renderScale;
  return result;
}

}  // namespace app
