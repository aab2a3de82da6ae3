#pragma once
// `fivelocks check-level FILE...`: reads and checks level files, builds each in an engine of its
// own without running it, and lists every problem of every file, one per line
// ("FILE:LINE:COLUMN: OBJECT: what is wrong").
#include <ostream>

#include "app/Options.h"

namespace app {

// Exit status 0 when every file is fine, 1 when any has a problem.
int RunCheckLevelCommand(const Options& options, std::ostream& out, std::ostream& err);

// `fivelocks level-kinds`: the reference of every kind (docs/level-kinds.md). Exit status 0.
int RunLevelKindsCommand(std::ostream& out);

}  // namespace app
