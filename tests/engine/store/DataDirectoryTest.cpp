/*
 * Checks how the data directory is chosen and made. Resolve takes the first usable source among
 * the given option, the environment variables and the home directory; it reads variables through a
 * function, so the tests pass a map instead of changing the real environment. Create then makes
 * the directory on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/store/DataDirectory.h"
#include "tests/support/TempDir.h"

namespace {

using engine::DataDirectory;

// The lambda holds its own copy of the map, so it may outlive the argument. An absent name gives
// nullopt, while one set to an empty string gives that string; Resolve has to pass over both.
DataDirectory::Environment Env(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DataDirectory, ResolvesInOrderOfPrecedence) {
  const std::map<std::string, std::string> all = {
      {"FIVELOCKS_DATA_DIR", "/env/dir"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}};
  // The option and FIVELOCKS_DATA_DIR are used as they stand, while the XDG and home paths get a
  // subdirectory. A relative XDG_DATA_HOME is passed over, but a relative option is accepted.
  const struct {
    std::optional<std::string> option;
    std::map<std::string, std::string> env;
    std::string expected;
  } cases[] = {
      {"/opt/dir", all, "/opt/dir"},
      {"relative/dir", all, "relative/dir"},
      {std::nullopt, all, "/env/dir"},
      {"", all, "/env/dir"},
      {std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/fivelocks"},
      {std::nullopt, {{"FIVELOCKS_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/fivelocks"},
      {std::nullopt, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/fivelocks"},
      {std::nullopt, {{"XDG_DATA_HOME", "not/absolute"}, {"HOME", "/home/p"}}, "/home/p/.local/share/fivelocks"},
      {std::nullopt, {{"HOME", "/home/p"}}, "/home/p/.local/share/fivelocks"},
  };
  for (const auto& c : cases) {
    const auto dir = DataDirectory::Resolve(c.option, Env(c.env));
    ASSERT_TRUE(dir) << c.expected;
    EXPECT_EQ(dir->root(), c.expected);
  }
  std::string error;
  EXPECT_FALSE(DataDirectory::Resolve(std::nullopt, Env({}), &error));
  EXPECT_NE(error.find("--data-dir"), std::string::npos);
}

TEST(DataDirectory, PlacesItsFilesInside) {
  const DataDirectory dir("/d");
  EXPECT_EQ(dir.gameData(), "/d/GameData");
  EXPECT_EQ(dir.settingsFile(), "/d/settings.db");
  EXPECT_EQ(dir.logFile(), "/d/fivelocks.log");
}

TEST(DataDirectory, CreateMakesParentsAndExplainsFailures) {
  testing_support::TempDir tmp;
  const DataDirectory nested(tmp / "a" / "b" / "fivelocks");
  EXPECT_TRUE(nested.Create());
  EXPECT_TRUE(std::filesystem::is_directory(nested.root()));
  EXPECT_TRUE(nested.Create());  // already there

  // A plain file in the way blocks both paths, the directory itself and one below it, even when
  // the tests run as root.
  std::ofstream(tmp / "plain") << "x";
  for (const auto& blocked : {tmp / "plain", tmp / "plain" / "sub"}) {
    std::string error;
    EXPECT_FALSE(DataDirectory(blocked).Create(&error));
    EXPECT_NE(error.find("cannot create data directory '" + blocked.string() + "'"), std::string::npos) << error;
  }
}

}  // namespace
