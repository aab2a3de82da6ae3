#pragma once
// `fivelocks check-level FILE...`: reads and checks level files without running them, and lists
// every problem of every file, one per line ("FILE:LINE:COLUMN: OBJECT: what is wrong").
#include <ostream>

#include "app/Options.h"

namespace app {

// Exit status 0 when every file is fine, 1 when any has a problem.
int RunCheckLevelCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
