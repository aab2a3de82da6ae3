#pragma once
// The one directory that holds everything the game remembers: the stored settings
// ("settings.db"), the record files ("GameData/"), and the log ("fivelocks.log").
//
// Chosen in this order: the `--data-dir` option, the environment variable FIVELOCKS_DATA_DIR,
// $XDG_DATA_HOME/fivelocks, ~/.local/share/fivelocks. Empty variables count as unset, and a
// relative XDG_DATA_HOME is ignored (as the XDG base-directory rules ask).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataDirectory {
 public:
  // Reads an environment variable; nothing when unset.
  using Environment = std::function<std::optional<std::string>(const char* name)>;
  static std::optional<std::string> ProcessEnvironment(const char* name);

  // Picks the directory without touching the disk. Nothing (with `error` set) only when no
  // option, no variable and no home directory is there to go by.
  static std::optional<DataDirectory> Resolve(const std::optional<std::string>& option, const Environment& env,
                                              std::string* error = nullptr);
  static std::optional<DataDirectory> Resolve(const std::optional<std::string>& option,
                                              std::string* error = nullptr);

  explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path gameData() const { return root_ / "GameData"; }
  std::filesystem::path settingsFile() const { return root_ / "settings.db"; }
  std::filesystem::path logFile() const { return root_ / "fivelocks.log"; }

  // Creates the directory with its parents. On failure answers false and says why in `error`
  // ("cannot create data directory '…': Not a directory").
  bool Create(std::string* error = nullptr) const;

  // Whether files can be made in it (a probe file is made and removed). A directory that exists
  // but cannot be written is played from without saving.
  bool Writable() const;

  // A run that saves nothing: set at start-up for a directory that cannot be written. Record
  // writes under it are then skipped without a warning each (the start-up warned once).
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // The directory of the running game, set at start-up; game code that places files asks here.
  // Until one is installed it is resolved from the environment.
  static void Install(DataDirectory dir);
  static const DataDirectory& Current();

 private:
  std::filesystem::path root_;
  bool readOnly_ = false;
};

}  // namespace engine
