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
  // Every file the script makes is committed as it makes it; a file there that says it was made
  // by the script but no longer is, is left over. Other files (the chapters') are no concern here.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const fs::path committed = root / "content/levels/house" / entry.path().filename();
    ASSERT_TRUE(fs::exists(committed)) << entry.path().filename() << " is made by the script but not committed";
    EXPECT_TRUE(Bytes(entry.path()) == Bytes(committed)) << entry.path().filename() << ": run tools/levels/make_house.py";
    ++files;
  }
  for (const auto& entry : fs::directory_iterator(root / "content/levels/house")) {
    if (Bytes(entry.path()).rfind("// Made by tools/levels/make_house.py", 0) != 0) continue;
    EXPECT_TRUE(fs::exists(dir.path() / entry.path().filename()))
        << entry.path().filename() << " was made by the script once but is no longer: remove it";
  }
  EXPECT_GT(files, 0);
}

}  // namespace
