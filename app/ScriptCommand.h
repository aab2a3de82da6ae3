#pragma once
// `fivelocks --script FILE`: plays an automation script on the chosen scene (see automation.md).
#include <filesystem>
#include <functional>
#include <ostream>

#include "app/Options.h"
#include "app/Startup.h"

namespace app {

// What a window adds to a scripted run: drawing each frame, and saving one as a picture.
struct ScriptHooks {
  std::function<void()> afterFrame;
  std::function<bool(const std::filesystem::path&)> screenshot;
};

// The script's exit status: 0 every line succeeded, 1 an expect failed, 2 a line could not be
// carried out (or the scene is unknown).
int RunScript(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks = {});

}  // namespace app
