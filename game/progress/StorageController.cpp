/*
 * Maps record names to files in the GameData directory and leaves the reading and writing to
 * BinarySave. Init must run before records are used, since until then the path is empty and PathOf
 * refuses every name.
 */
#include "game/progress/StorageController.h"

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/RecordFile.h"

namespace game {

namespace {

// A refused name may hold anything; keep the log line printable.
std::string Printable(std::string_view name) {
  std::string out;
  // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
  // replaced as if they were control characters.
  for (char c : name) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  return out;
}

}  // namespace

StorageController::StorageController() : StorageController(engine::DataDirectory::Current().root()) {}

StorageController::StorageController(std::filesystem::path baseDirectory) : _baseDirectory(std::move(baseDirectory)) {}

void StorageController::Init() {
  const std::filesystem::path dir = _baseDirectory / "GameData";
  std::error_code ec;
  // A data directory that cannot be written has no records to read and keeps none (said once at start).
  if (!std::filesystem::is_directory(dir, ec) && !engine::DataDirectory::Current().readOnly()) {
    // The error code overload reports a failure without throwing, so the game goes on after a
    // warning.
    std::filesystem::create_directories(dir, ec);
    if (ec) engine::Log::Warning("Cannot create the records directory " + dir.string() + ": " + ec.message());
  }
  // Set even when the directory could not be made; a later save then gets a path and meets the
  // failure itself.
  _dataPath = dir.string() + "/";
}

std::optional<std::filesystem::path> StorageController::PathOf(std::string_view name) const {
  if (!engine::IsSafeRecordName(name)) {
    engine::Log::Warning("Refused record name \"" + Printable(name) + "\": it would not stay inside GameData");
    return std::nullopt;
  }
  if (_dataPath.empty()) {
    engine::Log::Warning("Record \"" + Printable(name) + "\" used before the storage was initialised");
    return std::nullopt;
  }
  // With base "data" and name "skins" this gives "data/GameData/skins.dat".
  return std::filesystem::path(_dataPath + std::string(name) + _fileFormat);
}

bool StorageController::SaveRecord(std::string_view name, const engine::nrbf::ClassRecord& record) {
  const auto path = PathOf(name);
  return path && BinarySave::SaveRecord(*path, record);
}

bool StorageController::GetRecord(std::string_view name, const RecordDecoder& decode) {
  const auto path = PathOf(name);
  return path && BinarySave::GetRecord(*path, decode);
}

}  // namespace game
