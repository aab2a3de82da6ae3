/*
 * Serializes a ClassRecord by appending to the byte vector in Out, which stores numbers low byte
 * first. Write emits the header, the library and the class metadata, then the member values and
 * the end marker. It walks the members several times, and each walk must keep the same order,
 * because a reader pairs names, types and values by position alone. BinaryTypeOf and
 * PrimitiveTypeOf derive the type bytes from the variant's active alternative, so they must agree
 * with the branches that write the values.
 */
#include "engine/store/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <string>

#include "engine/store/NrbfFormat.h"

namespace engine::nrbf {
namespace {

using namespace format;

class Out {
 public:
  void Byte(std::uint8_t b) { bytes.push_back(b); }
  void Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
  }
  void Double(double v) {
    // Copies the exact bit pattern, so negative zero and NaN payloads are kept.
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int shift = 0; shift < 64; shift += 8) Byte(static_cast<std::uint8_t>(u >> shift));
  }
  // Length-prefixed UTF-8, the length in 7-bit groups, low group first.
  void String(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    // The body runs at least once, so an empty string still gets its length byte 00. A length of
    // 300 becomes AC 02: the low 7 bits (44) with the top bit set, then 2.
    do {
      std::uint8_t group = length & 0x7F;
      length >>= 7;
      if (length != 0) group |= 0x80;
      Byte(group);
    } while (length != 0);
    bytes.insert(bytes.end(), s.begin(), s.end());
  }

  std::vector<std::uint8_t> bytes;
};

BinaryType BinaryTypeOf(const Value& v) {
  if (std::holds_alternative<std::string>(v)) return kString;
  if (std::holds_alternative<EnumValue>(v)) return kClass;
  return kPrimitive;
}

// Meant for values that BinaryTypeOf calls kPrimitive; whatever is neither bool nor double comes
// out as kInt32.
PrimitiveType PrimitiveTypeOf(const Value& v) {
  if (std::holds_alternative<bool>(v)) return kBoolean;
  if (std::holds_alternative<double>(v)) return kDouble;
  return kInt32;
}

}  // namespace

std::vector<std::uint8_t> Write(const ClassRecord& record, std::string_view libraryName) {
  Out out;
  out.Byte(kSerializedStreamHeader);
  out.Int32(kRootId);
  out.Int32(kHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);

  out.Byte(kBinaryLibrary);
  out.Int32(kLibraryId);
  out.String(libraryName);

  out.Byte(kClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.String(record.className);
  out.Int32(static_cast<std::int32_t>(record.members.size()));
  for (const Member& m : record.members) out.String(m.name);
  for (const Member& m : record.members) out.Byte(BinaryTypeOf(m.value));
  for (const Member& m : record.members) {
    switch (BinaryTypeOf(m.value)) {
      case kPrimitive:
        out.Byte(PrimitiveTypeOf(m.value));
        break;
      case kClass:
        out.String(std::get<EnumValue>(m.value).typeName);
        out.Int32(kLibraryId);
        break;
      case kString:
        break;
    }
  }
  out.Int32(kLibraryId);

  // Object ids after the root and the library count up in order of appearance; boxed value
  // types (the enumerations) take theirs negated, as the .NET writer does.
  std::int32_t nextId = kLibraryId + 1;
  // Members holding a string, a double, an enumeration and a string get the ids 3, none, -4 and 5.
  for (const Member& m : record.members) {
    if (const auto* s = std::get_if<std::string>(&m.value)) {
      out.Byte(kBinaryObjectString);
      out.Int32(nextId++);
      out.String(*s);
    } else if (const auto* d = std::get_if<double>(&m.value)) {
      out.Double(*d);
    } else if (const auto* b = std::get_if<bool>(&m.value)) {
      out.Byte(*b ? 1 : 0);
    } else if (const auto* i = std::get_if<std::int32_t>(&m.value)) {
      out.Int32(*i);
    } else {
      const auto& e = std::get<EnumValue>(m.value);
      out.Byte(kClassWithMembersAndTypes);
      out.Int32(-(nextId++));
      out.String(e.typeName);
      out.Int32(1);
      out.String(kEnumValueMember);
      out.Byte(kPrimitive);
      out.Byte(kInt32);
      out.Int32(kLibraryId);
      out.Int32(e.value);
    }
  }
  out.Byte(kMessageEnd);
  // A member of a local is not moved implicitly on return; without std::move the whole buffer
  // would be copied.
  return std::move(out.bytes);
}

}  // namespace engine::nrbf
