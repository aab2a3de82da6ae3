#pragma once
// Record files: one MS-NRBF object per file, "<name>.dat" in a records directory.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfRecord.h"

namespace engine {

inline constexpr std::string_view kRecordExtension = ".dat";

// Damaged: read, but not a record. Unreadable: there, but it could not be read at all (no
// permission, a directory or a pipe by that name, an I/O error): nothing is known of its content.
enum class RecordStatus { Ok, Missing, Damaged, Unreadable };

struct RecordFileContent {
  RecordStatus status = RecordStatus::Missing;
  nrbf::Document document;  // filled when status is Ok
  std::string error;        // why, when status is Unreadable
};

// Reads and decodes one record file. Changes nothing on disk (the caller decides what to do with a
// damaged file).
RecordFileContent ReadRecordFile(const std::filesystem::path& file);

// Writes the record atomically (see WriteFileAtomically). False, with a warning, on failure;
// false without one in a run that saves nothing (DataDirectory::Current().readOnly()).
bool WriteRecordFile(const std::filesystem::path& file, const nrbf::ClassRecord& record,
                     std::string_view libraryName = nrbf::kDefaultLibraryName);

// A record name becomes a file name; refuse anything that would not stay one plain file inside
// the records directory: empty, "." or "..", a path separator ('/' or '\'), a NUL.
bool IsSafeRecordName(std::string_view name);

}  // namespace engine
