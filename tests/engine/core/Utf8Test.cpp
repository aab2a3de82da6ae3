#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace {

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x94\x91", "caf\xC3\xA9 \xD0\x96 \xE2\x82\xAC \xF0\x9F\x94\x91"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                                          // a byte that never starts anything
      {"\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // stray continuation bytes, one each
      {"x\xE2\x82", "x\xEF\xBF\xBD"},                 // cut short at the end: one for the run
      {"\xE2\x82x", "\xEF\xBF\xBDx"},                 // cut short before a plain letter
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},      // an overlong '/'
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
      {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},  // NUL is valid text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.in)));
    EXPECT_EQ(engine::ValidUtf8(c.in), c.out);
    EXPECT_EQ(engine::IsValidUtf8(c.in), c.in == c.out);
    EXPECT_TRUE(engine::IsValidUtf8(engine::ValidUtf8(c.in)));
  }
}

TEST(Utf8, TheLogKeepsOnlyValidText) {
  engine::Log::ClearRecent();
  engine::Log::SetStderrEnabled(false);
  engine::Log::Warning("Scene \xC3(Hall) saved.");
  engine::Log::SetStderrEnabled(true);
  const auto lines = engine::Log::Recent();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().text, "Scene \xEF\xBF\xBD(Hall) saved.");
}

}  // namespace
