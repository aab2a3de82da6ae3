// The real proof that our record files are what .NET expects: the BinaryFormatter (Mono) reads
// files our writer made. Skipped when mcs and mono are not installed.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "engine/store/RecordFile.h"
#include "tests/engine/store/ReferenceRecords.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The shell's exit status is 0 when it finds the tool; what it prints is thrown away.
bool OnPath(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

struct CommandResult {
  // Stays -1 when the command could not be started, so that cannot be mistaken for success.
  int status = -1;
  std::string out;
};

// Error output is joined to the normal output, so a failed compile explains itself in the test
// message, and a stray warning from mono breaks the exact comparison. The pipe is read to its end
// before pclose, which waits for the command; a status of 0 means it ended normally with exit code
// 0.
CommandResult Capture(const std::string& command) {
  CommandResult run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.out += buffer.data();
  run.status = pclose(pipe);
  return run;
}

// Sixteen hex digits and the closing zero fill the buffer. Comparing bits leaves no room for
// differences in decimal formatting: 0.75 is 3FE8000000000000.
std::string Bits(double v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
  return text;
}

// Quotes the path for the shell, so spaces do not split it; the path itself must not contain a
// single quote.
std::string Quoted(const fs::path& p) { return p.string().insert(0, 1, '\'').append(1, '\''); }

TEST(MonoCrossCheck, BinaryFormatterReadsWhatWeWrite) {
  if (!OnPath("mcs") || !OnPath("mono")) GTEST_SKIP() << "mcs and mono are not installed";
  const std::string tools = FIVELOCKS_NRBF_TOOL_DIR;
  const fs::path exe = fs::path(FIVELOCKS_TEST_BUILD_DIR) / "nrbf-reference" / "FiveLocks.exe";
  fs::create_directories(exe.parent_path());
  const CommandResult build = Capture("mcs -nologo -out:" + Quoted(exe) + " " + Quoted(tools + "/Records.cs") + " " +
                            Quoted(tools + "/Program.cs"));
  ASSERT_EQ(build.status, 0) << build.out;

  testing_support::TempDir dir;
  // The long id takes 215 bytes in UTF-8 (15 for the Cyrillic word and its space, 200 for the
  // rest), too many for a one-byte length prefix, which ends at 127. The library name varies as
  // well, yet does not appear in the expected text.
  const struct {
    std::string name;
    engine::nrbf::ClassRecord record;
    std::string library;
    std::string expected;
  } cases[] = {
      {"DuckAndCover", store_tests::Achievement("DuckAndCover", 0.75, 3.0, false), std::string(engine::nrbf::kDefaultLibraryName),
       "class Achievements.AchievementData\n_id DuckAndCover\n_progress " + Bits(0.75) + "\n_completeProgress " + Bits(3.0) +
           "\n_completed false\n"},
      {"Long", store_tests::Achievement("Дневник " + std::string(200, 'z'), 1.0 / 3.0, 1e300, true),
       "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
       "class Achievements.AchievementData\n_id Дневник " + std::string(200, 'z') +
           "\n_progress " + Bits(1.0 / 3.0) + "\n_completeProgress " + Bits(1e300) + "\n_completed true\n"},
      {"PlagueDoctor", store_tests::Item(3, true), std::string(engine::nrbf::kDefaultLibraryName),
       "class ItemInfo\n_id PlagueDoctor 3\n_isUse true\n"},
      {"Main", store_tests::Item(0, false), "Other", "class ItemInfo\n_id Main 0\n_isUse false\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir / (c.name + ".dat");
    ASSERT_TRUE(engine::WriteRecordFile(file, c.record, c.library));
    const CommandResult result = Capture("mono " + Quoted(exe) + " read " + Quoted(file));
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, c.expected);
  }
}

}  // namespace
