// The committed house of the game level is what its script makes from its tables: running it
// again gives the same files, byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HouseScript, MakesTheCommittedHouseAgain) {
  if (std::system("/usr/bin/python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs /usr/bin/python3";
  const char* source = std::getenv("FIVELOCKS_SOURCE_DIR");
  const fs::path root = source ? fs::path(source) : fs::current_path();
  testing_support::TempDir dir;
  const std::string command = "/usr/bin/python3 '" + (root / "tools/levels/make_house.py").string() + "' '" +
                              dir.path().string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(root / "content/levels/house")) {
    const fs::path made = dir.path() / entry.path().filename();
    ASSERT_TRUE(fs::exists(made)) << entry.path().filename() << " is not made by the script";
    EXPECT_TRUE(Bytes(made) == Bytes(entry.path())) << entry.path().filename() << ": run tools/levels/make_house.py";
    ++files;
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_TRUE(fs::exists(root / "content/levels/house" / entry.path().filename()))
        << entry.path().filename() << " is made by the script but not committed";
  EXPECT_GT(files, 0);
}

}  // namespace
