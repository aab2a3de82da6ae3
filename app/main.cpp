// Five Locks: Initialise → loop { input; Tick; draw } → Shut down.
#include <iostream>

#include "app/CheckLevelCommand.h"
#include "app/DataCommand.h"
#include "app/HeadlessLoop.h"
#include "app/Options.h"
#include "app/ScriptCommand.h"
#include "app/Startup.h"
#include "app/WindowLoop.h"

// Options that already settle the outcome return their exit code before anything starts. The data
// and level commands come next and run without a runtime, so they need no ShutDown.
int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseOptions(argc, argv, std::cout, std::cerr);
  if (parsed.exitCode) return *parsed.exitCode;
  const app::Options& options = parsed.options;

  if (options.command == app::Command::Data) return app::RunDataCommand(options, std::cout, std::cerr);
  if (options.command == app::Command::CheckLevel) return app::RunCheckLevelCommand(options, std::cout, std::cerr);
  if (options.command == app::Command::LevelKinds) return app::RunLevelKindsCommand(std::cout);

  auto runtime = app::StartUp(options, std::cerr);
  // A failed start ends with status 1, with no runtime to shut down.
  if (!runtime) return 1;
  int status = 0;
  // A script takes precedence over the plain loops; headless then only picks which runner plays
  // it.
  if (options.script)
    status = options.headless ? app::RunScript(*runtime, options, std::cout, std::cerr)
                              : app::RunScriptWindowed(*runtime, options, std::cout, std::cerr);
  else if (options.headless)
    status = app::RunHeadless(*runtime, options, std::cout, std::cerr);
  else
    status = app::RunWindowed(*runtime, options, std::cout, std::cerr);
  // Reached whatever the run returned, and the run's status is still the exit code.
  app::ShutDown(*runtime);
  return status;
}
