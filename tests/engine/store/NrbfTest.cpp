/*
 * Checks the record writer and reader against fixture files and against each other. The fixtures
 * pair stored bytes with the records they hold, so each direction is compared with a known answer
 * before round trips join the two. The later tests feed the reader cut, patched and bit-flipped
 * streams: it must answer with no document, or, for a flipped byte that still reads, with one that
 * can be written again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "tests/engine/store/ReferenceRecords.h"

namespace {

using engine::nrbf::ClassRecord;
using engine::nrbf::EnumValue;
using store_tests::Fixture;
using store_tests::References;

TEST(Nrbf, WriterMatchesTheDotNetFixturesByteForByte) {
  for (const auto& ref : References()) {
    SCOPED_TRACE(ref.file);
    const auto fixture = Fixture(ref.file);
    ASSERT_FALSE(fixture.empty());
    const auto doc = engine::nrbf::Read(fixture);
    ASSERT_TRUE(doc);
    EXPECT_EQ(engine::nrbf::Write(ref.record, doc->libraryName), fixture);
    // The fixtures come from an assembly named like ours, so the default name matches too.
    EXPECT_EQ(engine::nrbf::Write(ref.record), fixture);
  }
}

TEST(Nrbf, ReaderDecodesTheDotNetFixtures) {
  for (const auto& ref : References()) {
    SCOPED_TRACE(ref.file);
    const auto doc = engine::nrbf::Read(Fixture(ref.file));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->root, ref.record);
    EXPECT_EQ(doc->libraryName, engine::nrbf::kDefaultLibraryName);
  }
}

TEST(Nrbf, RoundTripsEveryMemberKindAndAnyLibraryName) {
  // The 20000-byte string needs a three-byte length prefix: a prefix byte carries 7 bits, and two
  // of them end at 16383. The two enums differ in type name, and one has a negative value.
  const ClassRecord record{"Some.Class",
                           {{"_s", std::string("")},
                            {"_d", -0.0},
                            {"_b", true},
                            {"_i", std::int32_t{-7}},
                            {"_e", EnumValue{"Kind", 3}},
                            {"_t", std::string(20000, 'y')},
                            {"_e2", EnumValue{"Other", -1}}}};
  const auto doc = engine::nrbf::Read(engine::nrbf::Write(record, "Another, Version=1.2.3.4"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->root, record);
  EXPECT_EQ(doc->libraryName, "Another, Version=1.2.3.4");
}

TEST(Nrbf, EveryTruncationIsRejected) {
  for (const auto& ref : References()) {
    const auto bytes = Fixture(ref.file);
    // Stops one byte short of the whole file, since the full stream is valid; n = 0 tries an empty
    // one.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      // A copy of exactly n bytes, so the sanitizer sees any read past the end.
      const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(engine::nrbf::Read(cut)) << ref.file << " cut to " << n;
    }
  }
}

// Overwrites bytes in place and keeps the length, so the offsets after the patch stay true. The
// patch must end within the stream.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> with) {
  std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

TEST(Nrbf, MalformedStreamsAnswerNoRecord) {
  // Offsets into EvilClown.dat: 0 header (major version at 9), 17 library, 87 class record (id
  // at 88, name length at 92), 101 member count, 134 the nested enum record (its class name from
  // 140), 168 the bool value, 169 message end.
  const auto item = Fixture("EvilClown");
  // These checks tie the offsets above to the fixture: if the file changes, the test stops here
  // instead of patching the wrong bytes.
  ASSERT_EQ(item.size(), 170u);
  ASSERT_EQ(item[87], 5);
  ASSERT_EQ(item[134], 5);
  ASSERT_EQ(item[169], 11);
  // A length of 8 followed by eight bytes, the same room as the name it replaces, so the member
  // count stays at 101 and the encoding is the one thing wrong.
  const std::vector<std::uint8_t> utf8Bad = {0x08, 'I', 't', 'e', 'm', 0xC0, 0x80, 'f', 'o'};
  auto appended = item;
  appended.push_back(0);
  // Apart from the empty input, a case damages one spot of a good stream. Name lengths come in
  // groups of 7 bits, lowest first: FF FF 03 is 127 + 127 * 128 + 3 * 16384 = 65535, far beyond
  // the 170 bytes. The member count is a 4-byte little-endian integer, so FF FF FF FF is -1 and FF
  // FF FF 7F is 2147483647.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"unknown root record type", Patched(item, 87, {0x07})},
      {"system class instead of class", Patched(item, 87, {0x04})},
      {"unknown record for the enum", Patched(item, 134, {0x01})},
      {"major version 2", Patched(item, 9, {0x02})},
      {"no library record", Patched(item, 17, {0x06})},
      {"class name longer than the file", Patched(item, 92, {0xFF, 0xFF, 0x03})},
      {"length prefix of six groups", Patched(item, 92, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01})},
      {"negative member count", Patched(item, 101, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"huge member count", Patched(item, 101, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"root id differs from header", Patched(item, 88, {0x09})},
      {"bool that is neither 0 nor 1", Patched(item, 168, {0x02})},
      {"enum class differs from its type info", Patched(item, 143, {'X'})},
      {"trailing bytes after message end", appended},
      {"missing message end", Patched(item, 169, {0x00})},
      {"invalid UTF-8 (overlong NUL) in a name", Patched(item, 92, utf8Bad)},
      {"empty input", {}},
  };
  for (const auto& c : cases) EXPECT_FALSE(engine::nrbf::Read(c.bytes)) << c.what;
}

TEST(Nrbf, FlippedBytesNeverCrashTheReader) {
  for (const auto& ref : References()) {
    const auto bytes = Fixture(ref.file);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
        auto copy = bytes;
        // The masks turn over the lowest bit, the highest bit and then all eight.
        copy[i] ^= mask;
        // Either a record or none; a record that comes back must survive being written again.
        if (auto doc = engine::nrbf::Read(copy)) {
          // The library name that was read is passed on, since the flipped byte may lie inside it.
          const auto rewritten = engine::nrbf::Write(doc->root, doc->libraryName);
          const auto again = engine::nrbf::Read(rewritten);
          ASSERT_TRUE(again) << ref.file << " byte " << i;
          // Bytes are compared rather than records: a flipped double may be NaN, which does not
          // equal itself.
          EXPECT_EQ(engine::nrbf::Write(again->root, again->libraryName), rewritten);
        }
      }
  }
}

}  // namespace
