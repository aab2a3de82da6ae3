// fivelocks-item-icons: draws the inventory pictures of the items the given level files place
// (tools/make-item-icons.sh runs it over the game's levels).
//
//   fivelocks-item-icons [--out FOLDER] [--size PIXELS] LEVEL.json...
//
// FOLDER is the assets folder the pictures go under (ui/items/<object name>.png); it defaults to
// the repository's. Needs OpenGL 3.3 (Mesa's software renderer will do; SDL's offscreen driver
// is tried when there is no display).
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/level/Level.h"
#include "engine/core/Log.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "tools/icons/ItemIcons.h"

int main(int argc, char** argv) {
  std::filesystem::path out = content::level::AssetDirectory();
  tools::IconOptions options;
  std::vector<std::filesystem::path> levels;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      options.size = std::atoi(argv[++i]);
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "usage: fivelocks-item-icons [--out FOLDER] [--size PIXELS] LEVEL.json...\n";
      return 2;
    } else {
      levels.emplace_back(arg);
    }
  }
  if (levels.empty() || options.size < 16 || options.size > 512) {
    std::cerr << "usage: fivelocks-item-icons [--out FOLDER] [--size PIXELS 16..512] LEVEL.json...\n";
    return 2;
  }
  engine::Log::SetStderrLevel(engine::LogLevel::Warning);
  const int side = options.size * options.supersample;
  auto open = [side] {
    return engine::Window::Open({.title = "item icons", .width = side, .height = side, .hidden = true, .vsync = false});
  };
  std::unique_ptr<engine::Window> window = open();
  if (!window && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = open();
  }
  if (!window) {
    std::cerr << "fivelocks-item-icons: no OpenGL 3.3 context (neither a display nor SDL's offscreen driver)\n";
    return 1;
  }
  auto renderer = std::make_unique<engine::SceneRenderer>();
  if (!renderer->ok()) {
    std::cerr << "fivelocks-item-icons: the renderer did not start\n";
    return 1;
  }
  int failures = 0;
  for (const auto& level : levels) {
    std::vector<std::string> problems;
    const auto written = tools::MakeItemIcons(*renderer, level, out, problems, options);
    for (const auto& file : written) std::cout << file.string() << "\n";
    for (const auto& problem : problems) std::cerr << problem << "\n";
    failures += static_cast<int>(problems.size());
  }
  renderer.reset();
  window.reset();
  return failures == 0 ? 0 : 1;
}
