#pragma once
// Reads one record file written in the layout of NrbfWriter.h (by us or by the .NET
// BinaryFormatter). The reader is strict: anything it does not expect — an unknown record type, a
// length past the end, a member type we do not store, trailing bytes — answers "no record". It
// never reads outside the buffer it is given.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/store/NrbfRecord.h"

namespace engine::nrbf {

struct Document {
  std::string libraryName;
  ClassRecord root;
};

std::optional<Document> Read(std::span<const std::uint8_t> bytes);

}  // namespace engine::nrbf
