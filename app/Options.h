#pragma once
// What the command line asked for. Later parts (a window, the automation driver, the device
// language) read their settings from here, so everything parsed is kept even when this build
// cannot act on it yet.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace app {

// The process's exit status for bad usage (also a script line that cannot be carried out).
inline constexpr int kExitUsage = 2;

// One --set KEY=VALUE: stored before the game starts.
struct StoredSetting {
  std::string key;
  engine::StoredValue value;
};

enum class Command {
  Play,  // run the game
  Data,  // print the stored settings and records, run nothing
  CheckLevel,  // check level files, run nothing
  LevelKinds,  // print the reference of the level files' kinds
};

struct Options {
  Command command = Command::Play;
  std::optional<std::string> dataDir;  // --data-dir
  std::optional<std::string> lang;     // --lang: the device language to report (ru, uk, de, …)
  std::uint32_t seed = 1;              // --seed: the engine's random seed
  bool headless = false;               // --headless: fixed 1/60 s steps, no window
  std::optional<int> frames;           // --frames: stop after this many frames
  std::optional<std::string> scene;    // --scene: the scene to start instead of "start"
  std::optional<std::string> script;   // --script: automation script to play
  int width = 1280;                    // --width: window width in pixels
  int height = 720;                    // --height: window height in pixels
  bool windowSizeGiven = false;        // --width or --height given (else the size the game was left at)
  bool fullscreen = false;             // --fullscreen
  std::optional<std::string> screenshot;  // --screenshot FILE: save the last frame as PNG and exit
  std::optional<float> renderScale;       // --render-scale: the 3D view's share of the window (else adaptive)
  std::vector<std::string> levelFiles;    // check-level FILE...
  std::vector<StoredSetting> settings;    // --set KEY=VALUE, in the order given
};

struct ParseResult {
  Options options;
  // Set when the program should end at once with this status: 0 for --help, kExitUsage (after
  // one line saying why and one of usage on `err`) for bad usage.
  std::optional<int> exitCode;
};

// Parses the command line; help and errors go to `out` and `err`.
ParseResult ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
