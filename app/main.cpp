// Five Locks: Initialise → loop { Tick } → Shut down.
#include <iostream>

#include "app/DataCommand.h"
#include "app/HeadlessLoop.h"
#include "app/Options.h"
#include "app/ScriptCommand.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  const app::ParseResult parsed = app::ParseOptions(argc, argv, std::cout, std::cerr);
  if (parsed.exitCode) return *parsed.exitCode;
  const app::Options& options = parsed.options;

  if (options.command == app::Command::Data) return app::RunDataCommand(options, std::cout, std::cerr);

  auto runtime = app::StartUp(options, std::cerr);
  if (!runtime) return 1;
  const int status = options.script ? app::RunScript(*runtime, options, std::cout, std::cerr)
                                    : app::RunHeadless(*runtime, options, std::cout, std::cerr);
  app::ShutDown(*runtime);
  return status;
}
