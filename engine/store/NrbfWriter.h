#pragma once
// Writes one class record as a complete MS-NRBF stream, laid out byte for byte as the .NET
// BinaryFormatter lays out the same object (header, library, class with members and types,
// member values, message end).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/store/NrbfRecord.h"

namespace engine::nrbf {

std::vector<std::uint8_t> Write(const ClassRecord& record, std::string_view libraryName = kDefaultLibraryName);

}  // namespace engine::nrbf
