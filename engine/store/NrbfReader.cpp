/*
 * Decodes a byte buffer into a Document in one forward pass. In is the cursor: Need guards the
 * buffer, and ok_ only ever goes from true to false. Read takes the stream in a fixed order:
 * header, library, class metadata, member values, end marker. Names, binary types and extra type
 * details arrive as three separate runs, so they are collected first and the values are then read
 * according to them. ReadEnum handles the nested enumeration objects and shares Read's set of
 * object ids, so that no id is accepted twice.
 */
#include "engine/store/NrbfReader.h"

#include <bit>
#include <set>
#include <string_view>

#include "engine/store/NrbfFormat.h"

namespace engine::nrbf {
namespace {

using namespace format;

// Every read checks the remaining length first; a failed read leaves `ok` false and every later
// read fails too, so the parser can read straight through and check once per step.
class In {
 public:
  explicit In(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == bytes_.size(); }

  std::uint8_t Byte() {
    if (!Need(1)) return 0;
    return bytes_[pos_++];
  }
  std::int32_t Int32() {
    if (!Need(4)) return 0;
    std::uint32_t u = 0;
    // Low byte first, whatever the machine's own byte order: 2C 01 00 00 gives 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
    return static_cast<std::int32_t>(u);
  }
  double Double() {
    if (!Need(8)) return 0.0;
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(bytes_[pos_++]) << (8 * i);
    return std::bit_cast<double>(u);
  }
  std::string String() {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      const std::uint8_t b = Byte();
      if (!ok_) return {};
      // Five groups at most, and the fifth may only carry the top bits of a 31-bit length.
      if (group == 4 && (b & 0xF8) != 0) return Fail();
      // The length comes low group first, and a set top bit means another group follows: AC 02
      // gives 44 + (2 << 7) = 300.
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
      if ((b & 0x80) == 0) break;
    }
    if (!Need(length)) return {};
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!IsUtf8(s)) return Fail();
    return s;
  }
  // The condition is evaluated before the call, so a read inside it still runs after a failure and
  // yields 0. That 0 may equal a constant such as kPrimitive, but ok_ never turns true again.
  void Expect(bool condition) {
    if (!condition) ok_ = false;
  }

 private:
  // Compares n with what is left instead of adding it to pos_, so a huge n cannot overflow the
  // sum. pos_ never passes the size, so the subtraction cannot wrap.
  bool Need(std::size_t n) {
    if (!ok_ || bytes_.size() - pos_ < n) {
      ok_ = false;
      return false;
    }
    return true;
  }
  std::string Fail() {
    ok_ = false;
    return {};
  }
  static bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
      const auto c = static_cast<unsigned char>(s[i]);
      std::size_t extra = 0;
      std::uint32_t cp = 0;
      if (c < 0x80) {
        ++i;
        continue;
      } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
      } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
      } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
      } else {
        return false;
      }
      // The lead byte and its continuation bytes must all be present: E2 82 at the end has 2 bytes
      // left and extra = 2, so it is refused.
      if (s.size() - i <= extra) return false;
      for (std::size_t k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (cc & 0x3F);
      }
      static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
      // kMin refuses overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte sequence
      // must reach. Surrogates and values past 0x10FFFF are refused too.
      if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
      i += extra + 1;
    }
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

struct MemberType {
  std::uint8_t binaryType = 0;
  std::uint8_t primitiveType = 0;
  std::string className;  // for kClass
};

bool KnownPrimitive(std::uint8_t p) { return p == kBoolean || p == kDouble || p == kInt32; }

// A boxed enumeration value: a class of one Int32 member `value__` from our library.
std::optional<EnumValue> ReadEnum(In& in, const std::string& expectedClass, std::int32_t libraryId,
                                  std::set<std::int32_t>& ids) {
  in.Expect(in.Byte() == kClassWithMembersAndTypes);
  const std::int32_t id = in.Int32();
  // Unlike string ids, this one may be negative, because the writer negates the ids of enumeration
  // objects. Zero and repeated ids are refused.
  in.Expect(id != 0 && ids.insert(id).second);
  EnumValue e;
  e.typeName = in.String();
  // The nested object must name the same class that the member's metadata announced.
  in.Expect(e.typeName == expectedClass);
  in.Expect(in.Int32() == 1);
  in.Expect(in.String() == kEnumValueMember);
  in.Expect(in.Byte() == kPrimitive);
  in.Expect(in.Byte() == kInt32);
  in.Expect(in.Int32() == libraryId);
  e.value = in.Int32();
  if (!in.ok()) return std::nullopt;
  return e;
}

}  // namespace

std::optional<Document> Read(std::span<const std::uint8_t> bytes) {
  In in(bytes);
  Document doc;

  in.Expect(in.Byte() == kSerializedStreamHeader);
  const std::int32_t rootId = in.Int32();
  in.Expect(rootId > 0);
  in.Int32();  // header id: not used by a reader
  in.Expect(in.Int32() == kMajorVersion);
  in.Expect(in.Int32() == kMinorVersion);
  if (!in.ok()) return std::nullopt;

  in.Expect(in.Byte() == kBinaryLibrary);
  const std::int32_t libraryId = in.Int32();
  in.Expect(libraryId > 0 && libraryId != rootId);
  doc.libraryName = in.String();
  if (!in.ok()) return std::nullopt;

  in.Expect(in.Byte() == kClassWithMembersAndTypes);
  in.Expect(in.Int32() == rootId);
  doc.root.className = in.String();
  const std::int32_t count = in.Int32();
  // Every member takes at least two bytes of metadata, so a count past what is left is a lie;
  // checking it here keeps a hostile count from reserving memory.
  in.Expect(count >= 0 && static_cast<std::size_t>(count) <= bytes.size() / 2);
  if (!in.ok()) return std::nullopt;

  std::vector<MemberType> types(static_cast<std::size_t>(count));
  std::set<std::string, std::less<>> names;
  doc.root.members.resize(static_cast<std::size_t>(count));
  for (Member& m : doc.root.members) {
    m.name = in.String();
    // Find returns the first member of a name, so a second one could never be reached.
    in.Expect(names.insert(m.name).second);
  }
  for (MemberType& t : types) {
    t.binaryType = in.Byte();
    in.Expect(t.binaryType == kPrimitive || t.binaryType == kString || t.binaryType == kClass);
  }
  // The extra details follow as their own run: a type byte for a primitive, class name and library
  // id for an enumeration, nothing for a string.
  for (MemberType& t : types) {
    if (t.binaryType == kPrimitive) {
      t.primitiveType = in.Byte();
      in.Expect(KnownPrimitive(t.primitiveType));
    } else if (t.binaryType == kClass) {
      t.className = in.String();
      in.Expect(in.Int32() == libraryId);
    }
  }
  in.Expect(in.Int32() == libraryId);
  if (!in.ok()) return std::nullopt;

  // Seeded with the two ids already taken, so no member object can reuse them.
  std::set<std::int32_t> ids{rootId, libraryId};
  for (std::size_t i = 0; i < types.size() && in.ok(); ++i) {
    const MemberType& t = types[i];
    Value& value = doc.root.members[i].value;
    if (t.binaryType == kString) {
      in.Expect(in.Byte() == kBinaryObjectString);
      const std::int32_t id = in.Int32();
      in.Expect(id > 0 && ids.insert(id).second);
      value = in.String();
    } else if (t.binaryType == kClass) {
      auto e = ReadEnum(in, t.className, libraryId, ids);
      if (!e) return std::nullopt;
      value = std::move(*e);
    } else if (t.primitiveType == kBoolean) {
      const std::uint8_t b = in.Byte();
      in.Expect(b <= 1);
      value = b == 1;
    } else if (t.primitiveType == kDouble) {
      value = in.Double();
    } else {
      // Only kInt32 is left here, since KnownPrimitive has refused every other primitive type.
      value = in.Int32();
    }
  }
  in.Expect(in.Byte() == kMessageEnd);
  in.Expect(in.atEnd());
  if (!in.ok()) return std::nullopt;
  return doc;
}

}  // namespace engine::nrbf
