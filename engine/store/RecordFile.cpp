#include "engine/store/RecordFile.h"

#include "engine/store/AtomicFile.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/NrbfWriter.h"

namespace engine {

RecordFileContent ReadRecordFile(const std::filesystem::path& file) {
  RecordFileContent content;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return content;
  content.status = RecordStatus::Damaged;
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return content;
  auto doc = nrbf::Read(*bytes);
  if (!doc) return content;
  content.status = RecordStatus::Ok;
  content.document = std::move(*doc);
  return content;
}

bool WriteRecordFile(const std::filesystem::path& file, const nrbf::ClassRecord& record,
                     std::string_view libraryName) {
  // A run that cannot save keeps its records to itself; the start-up has said so once.
  if (DataDirectory::Current().readOnly()) return false;
  return WriteFileAtomically(file, nrbf::Write(record, libraryName));
}

bool IsSafeRecordName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
