#pragma once
// `fivelocks --script FILE`: plays an automation script on the chosen scene (see automation.md).
#include <ostream>

#include "app/Options.h"
#include "app/Startup.h"

namespace app {

// The script's exit status: 0 every line succeeded, 1 an expect failed, 2 a line could not be
// carried out (or the scene is unknown).
int RunScript(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
