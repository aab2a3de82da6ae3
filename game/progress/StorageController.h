#pragma once
// The record files' back end: "<base>/GameData/<name>.dat". On desktop the base is the game's
// data directory (the asset directory is read-only once installed).
#include <filesystem>
#include <optional>
#include <string>

#include "game/progress/IStorageController.h"

namespace game {

class StorageController final : public IStorageController {
 public:
  // Uses the data directory of the running game.
  StorageController();
  explicit StorageController(std::filesystem::path baseDirectory);

  // Fixes `_dataPath` and creates the GameData directory when it is not there.
  void Init() override;
  bool SaveRecord(std::string_view name, const engine::nrbf::ClassRecord& record) override;
  bool GetRecord(std::string_view name, const RecordDecoder& decode) override;

  // The records directory, ending in "/".
  const std::string& dataPath() const { return _dataPath; }

 private:
  // The file of a record, or nothing (with a warning) for a name that would not stay inside.
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  std::filesystem::path _baseDirectory;
  std::string _dataPath;
  std::string _fileFormat = ".dat";
};

}  // namespace game
