/*
 * Loads and saves single record files, passing the bytes through nrbf::Read and nrbf::Write.
 * ReadRecordFile sets the status ahead of each step to what a failure there would mean, so every
 * early return already carries the right answer.
 */
#include "engine/store/RecordFile.h"

#include <cerrno>
#include <cstring>

#include "engine/store/AtomicFile.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/NrbfWriter.h"

namespace engine {

RecordFileContent ReadRecordFile(const std::filesystem::path& file) {
  RecordFileContent content;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // status follows links, so a link whose target is gone counts as Missing too.
  if (status.type() == std::filesystem::file_type::not_found) return content;
  content.status = RecordStatus::Unreadable;
  if (status.type() == std::filesystem::file_type::none) {
    content.error = ec.message();
    return content;
  }
  if (!std::filesystem::is_regular_file(status)) {
    content.error = "not a regular file";
    return content;
  }
  // Cleared so that an error left by an earlier call is not reported as this one's.
  errno = 0;
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    content.error = errno != 0 ? std::strerror(errno) : "read error";
    return content;
  }
  content.status = RecordStatus::Damaged;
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
  // The explicit length 3 keeps the NUL in the set; without it the view would end before it.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace engine
