#pragma once
// The MS-NRBF numbers our writer and reader share. Internal to engine/store.
#include <cstdint>

namespace engine::nrbf::format {

enum RecordType : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};

enum BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kClass = 4,
};

enum PrimitiveType : std::uint8_t {
  kBoolean = 1,
  kDouble = 6,
  kInt32 = 8,
};

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kHeaderId = -1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
// The one member of a boxed enumeration value.
inline constexpr const char* kEnumValueMember = "value__";

}  // namespace engine::nrbf::format
