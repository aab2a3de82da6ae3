#include "app/Startup.h"

#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SettingsFlushSystem.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "game/core/ComplexityController.h"
#include "game/core/PlayerOptions.h"

#include <type_traits>
#include <variant>

namespace app {

namespace {

// A store file that is not a regular file (a named pipe would block the game for ever).
bool RegularOrAbsent(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  return status.type() == std::filesystem::file_type::not_found || std::filesystem::is_regular_file(status);
}

// The stored settings: the file in a directory we can write; in one we cannot, what can be read
// of it, kept in memory (nothing is saved, and the start-up has said so).
std::unique_ptr<engine::SettingsBackend> OpenSettings(const engine::DataDirectory& dir) {
  if (!dir.readOnly()) {
    if (auto backend = engine::SqliteSettingsBackend::Open(dir.settingsFile())) return backend;
    // Open said why; whatever can still be read is played with all the same.
  }
  std::string error;
  auto values = engine::SqliteSettingsBackend::ReadOnly(dir.settingsFile(), &error);
  if (!values) {
    if (dir.readOnly())
      engine::Log::Warning("Cannot read the stored settings " + dir.settingsFile().string() + ": " + error);
    return nullptr;
  }
  return std::make_unique<engine::FixedSettingsBackend>(std::move(*values));
}

void StoreCommandLineSettings(const Options& options) {
  for (const StoredSetting& setting : options.settings) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::int32_t>)
            engine::Prefs::SetInt(setting.key, value);
          else if constexpr (std::is_same_v<T, float>)
            engine::Prefs::SetFloat(setting.key, value);
          else
            engine::Prefs::SetString(setting.key, value);
        },
        setting.value);
    engine::Log::Info("Stored setting \"" + setting.key + "\" from the command line");
  }
}

}  // namespace

std::optional<Runtime> StartUp(const Options& options, std::ostream& err) {
  std::string error;
  auto dir = engine::DataDirectory::Resolve(options.dataDir, &error);
  if (!dir || !dir->Create(&error)) {
    err << "fivelocks: " << error << "\n";
    return std::nullopt;
  }
  dir->SetReadOnly(!dir->Writable());
  engine::DataDirectory::Install(*dir);
  if (dir->readOnly()) {
    engine::Log::Warning("The data directory " + dir->root().string() +
                         " cannot be written: the game plays with what is stored there and saves nothing this run");
  } else if (!RegularOrAbsent(dir->logFile())) {
    engine::Log::Warning("Refused the log file " + dir->logFile().string() + ": it is not a regular file");
  } else if (!engine::Log::OpenFile(dir->logFile())) {
    engine::Log::Warning("Cannot open the log file " + dir->logFile().string());
  }
  engine::Log::Info("Five Locks starting; data directory " + dir->root().string());
  if (!dir->readOnly()) {
    // A write cut short by a kill leaves its temporary file behind; nobody else removes it.
    std::size_t stale = 0;
    for (const auto& folder : {dir->root(), dir->gameData()}) stale += engine::RemoveStaleTemporaryFiles(folder);
    if (stale > 0) engine::Log::Info("Removed " + std::to_string(stale) + " temporary files left by an earlier run");
  }

  // Without a usable settings file the game still runs, remembering nothing (already warned).
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>(OpenSettings(*dir)));
  StoreCommandLineSettings(options);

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
