#pragma once
// Record files: one MS-NRBF object per file, "<name>.dat" in a records directory.
#include <filesystem>
#include <string_view>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfRecord.h"

namespace engine {

inline constexpr std::string_view kRecordExtension = ".dat";

enum class RecordStatus { Ok, Missing, Damaged };

struct RecordFileContent {
  RecordStatus status = RecordStatus::Missing;
  nrbf::Document document;  // filled when status is Ok
};

// Reads and decodes one record file. Changes nothing on disk (the caller decides what to do with a
// damaged file); a file that exists but cannot be read counts as damaged.
RecordFileContent ReadRecordFile(const std::filesystem::path& file);

// Writes the record atomically (see WriteFileAtomically). False, with a warning, on failure;
// false without one in a run that saves nothing (DataDirectory::Current().readOnly()).
bool WriteRecordFile(const std::filesystem::path& file, const nrbf::ClassRecord& record,
                     std::string_view libraryName = nrbf::kDefaultLibraryName);

// A record name becomes a file name; refuse anything that would not stay one plain file inside
// the records directory: empty, "." or "..", a path separator ('/' or '\'), a NUL.
bool IsSafeRecordName(std::string_view name);

}  // namespace engine
