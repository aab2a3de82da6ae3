#include "app/ScriptCommand.h"

#include <nlohmann/json.hpp>

#include "app/DataCommand.h"
#include "app/GameStateProviders.h"
#include "app/HeadlessLoop.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"

namespace app {

int RunScript(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err,
              const ScriptHooks& hooks) {
  const auto stop = LoadStartScene(options, out, err);
  if (stop && *stop != 0) return *stop;
  // The scene loads at the start of the next frame: run that frame, so that the script's first
  // line finds the scene's objects in place.
  if (!stop) runtime.engine->Tick(kHeadlessStep);
  const auto gameData = runtime.dataDirectory.gameData();
  automation::StateProviders::SetRecords([gameData](nlohmann::ordered_json& records) {
    records = nlohmann::ordered_json(RecordsJson(gameData));
  });
  RegisterGameStateProviders();
  automation::ScriptOptions script;
  script.step = kHeadlessStep;
  script.seed = options.seed;
  script.sourceName = std::filesystem::path(*options.script).filename().string();
  script.out = &out;
  script.err = &err;
  script.engine = runtime.engine.get();
  script.afterFrame = hooks.afterFrame;
  script.screenshot = hooks.screenshot;
  return automation::RunScriptFile(*options.script, script);
}

}  // namespace app
