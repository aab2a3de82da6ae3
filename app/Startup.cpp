#include "app/Startup.h"

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/SettingsFlushSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "game/core/ComplexityController.h"
#include "game/core/PlayerOptions.h"

namespace app {

std::optional<Runtime> StartUp(const Options& options, std::ostream& err) {
  std::string error;
  auto dir = engine::DataDirectory::Resolve(options.dataDir, &error);
  if (!dir || !dir->Create(&error)) {
    err << "fivelocks: " << error << "\n";
    return std::nullopt;
  }
  engine::DataDirectory::Install(*dir);
  if (!engine::Log::OpenFile(dir->logFile()))
    engine::Log::Warning("Cannot open the log file " + dir->logFile().string());
  engine::Log::Info("Five Locks starting; data directory " + dir->root().string());

  // Without a usable settings file the game still runs, remembering nothing (already warned).
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>(engine::SqliteSettingsBackend::Open(dir->settingsFile())));

  if (options.lang) engine::Device::SetLanguageOverride(*options.lang);

  Runtime runtime{*dir, std::make_unique<engine::Engine>(engine::EngineOptions{.seed = options.seed})};
  runtime.engine->System<engine::SettingsFlushSystem>();
  content::RegisterScenes();
  // Both harder levels are open to the player from the very first start.
  game::ComplexityController::EnsureFirstStartFlags();
  // The player's own choices for the devices and the window.
  game::PlayerOptions::Apply();
  return runtime;
}

void ShutDown(Runtime& runtime) {
  runtime.engine.reset();
  engine::Prefs::Install(nullptr);
  engine::Log::Info("Five Locks stopped");
  engine::Log::CloseFile();
}

}  // namespace app
