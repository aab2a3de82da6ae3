#pragma once
// Bringing the game up and down around the frame loop: data directory, log file, stored settings
// with their per-frame flush, and the engine with its seed.
#include <memory>
#include <optional>
#include <ostream>

#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/store/DataDirectory.h"

namespace app {

struct Runtime {
  engine::DataDirectory dataDirectory;
  std::unique_ptr<engine::Engine> engine;
};

// Nothing, after saying why on `err`, when the data directory cannot be found or created.
std::optional<Runtime> StartUp(const Options& options, std::ostream& err);

// Ends the engine (which flushes the settings one last time) and closes the store and the log.
void ShutDown(Runtime& runtime);

}  // namespace app
