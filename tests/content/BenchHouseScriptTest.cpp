// The committed house-sized level is what its script makes: running it again gives the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BenchHouseScript, MakesTheCommittedLevelAgain) {
  if (std::system("/usr/bin/python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs /usr/bin/python3";
  const char* source = std::getenv("FIVELOCKS_SOURCE_DIR");
  const fs::path root = source ? fs::path(source) : fs::current_path();
  testing_support::TempDir dir;
  const fs::path out = dir.path() / "BenchHouse.json";
  const std::string command = "/usr/bin/python3 '" + (root / "tools/levels/make_bench_house.py").string() + "' '" +
                              out.string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  // A result of -1 means that no child was started; otherwise the exit code is only meaningful
  // once WIFEXITED holds.
  ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string made = Bytes(out);
  // Without this check, an empty result and an unreadable committed file would compare as equal.
  EXPECT_FALSE(made.empty());
  // Comparing inside EXPECT_TRUE keeps both whole files out of the failure message.
  EXPECT_TRUE(made == Bytes(root / "content/levels/BenchHouse.json")) << "run tools/levels/make_bench_house.py";
}

}  // namespace
