/*
 * Moves class records to and from disk, sorting a failed read into missing, unreadable or damaged;
 * only a damaged file is moved.
 */
#include "game/progress/BinarySave.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/RecordFile.h"

namespace game {

bool BinarySave::Delete(const std::filesystem::path& path) {
  std::error_code ec;
  // Given an error code, remove answers false on failure instead of throwing.
  return std::filesystem::remove(path, ec);
}

bool BinarySave::SaveRecord(const std::filesystem::path& path, const engine::nrbf::ClassRecord& record) {
  return engine::WriteRecordFile(path, record);
}

bool BinarySave::GetRecord(const std::filesystem::path& path, const RecordDecoder& decode) {
  const auto content = engine::ReadRecordFile(path);
  if (content.status == engine::RecordStatus::Missing) return false;
  if (content.status == engine::RecordStatus::Unreadable) {
    // Not known to be damaged: left where it is, for the next run or the player to sort out.
    engine::Log::Warning("Record file " + path.string() + " cannot be read (" + content.error + "); left as it is");
    return false;
  }
  // A file that parses but is refused by the decoder falls through to be set aside, just like one
  // that does not parse.
  if (content.status == engine::RecordStatus::Ok && decode(content.document.root)) return true;
  if (const auto aside = engine::SetAsideDamagedFile(path))
    engine::Log::Warning("Record file " + path.string() + " is damaged; kept as " + aside->string());
  return false;
}

}  // namespace game
