// The committed textures, models, sounds, voices and fonts are what their scripts make: running a script
// again gives the same bytes. The scripts need tools the game does not (Python with numpy and
// Pillow; for the models also sweethome3d-furniture, assimp and gltfpack; for the sounds
// espeak-ng and sox); without them these tests skip.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
  const char* dir = std::getenv("FIVELOCKS_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

// The exit status of a shell command line (made only of our own paths), or -1.
int RunCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quoted(const fs::path& p) { return p.string().insert(0, 1, '\'').append(1, '\''); }

bool HavePythonImaging() { return RunCommand("/usr/bin/python3 -c 'import numpy, PIL' >/dev/null 2>&1") == 0; }

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file()) names.insert(e.path().filename().string());
  return names;
}

// Every file under `dir`, as paths relative to it.
std::set<std::string> Tree(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) names.insert(fs::relative(e.path(), dir).string());
  return names;
}

TEST(AssetScriptsTest, TheTextureGeneratorMakesTheCommittedTexturesAgain) {
  if (!HavePythonImaging()) GTEST_SKIP() << "needs /usr/bin/python3 with numpy and Pillow";
  testing_support::TempDir out;
  const fs::path script = SourceDir() / "tools/textures/make_textures.py";
  ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quoted(script) + " " + Quoted(out.path())), 0);
  const fs::path committed = SourceDir() / "assets/textures";
  const std::set<std::string> made = Names(out.path());
  EXPECT_EQ(made, Names(committed)) << "every texture made is committed, and nothing else";
  EXPECT_FALSE(made.empty());
  for (const std::string& name : made) EXPECT_TRUE(Bytes(out / name) == Bytes(committed / name)) << name << " differs";
}

TEST(AssetScriptsTest, TheAchievementIconsAreMadeAgainAsCommitted) {
  if (!HavePythonImaging()) GTEST_SKIP() << "needs /usr/bin/python3 with numpy and Pillow";
  testing_support::TempDir out;
  const fs::path script = SourceDir() / "tools/make-achievement-icons.py";
  ASSERT_EQ(RunCommand("/usr/bin/python3 " + Quoted(script) + " " + Quoted(out.path()) + " >/dev/null"), 0);
  const fs::path made = out / "ui/achievements";
  const fs::path committed = SourceDir() / "assets/ui/achievements";
  EXPECT_EQ(Names(made), Names(committed));
  EXPECT_EQ(Names(made).size(), 25u) << "one icon per achievement";
  for (const std::string& name : Names(made)) EXPECT_TRUE(Bytes(made / name) == Bytes(committed / name)) << name << " differs";
}

TEST(AssetScriptsTest, TheFurnitureImportMakesTheCommittedModelsAgain) {
  if (!HavePythonImaging()) GTEST_SKIP() << "needs /usr/bin/python3 with numpy and Pillow";
  const fs::path script = SourceDir() / "tools/models/import_furniture.py";
  // --check rebuilds everything in a temporary folder and compares; 2 means a tool is missing.
  const int status = RunCommand("/usr/bin/python3 " + Quoted(script) + " --check " + Quoted(SourceDir() / "assets"));
  if (status == 2) GTEST_SKIP() << "needs sweethome3d-furniture, assimp-utils and gltfpack";
  EXPECT_EQ(status, 0) << "the committed models differ from what the import makes (see above)";
}

TEST(AssetScriptsTest, TheSoundScriptMakesTheCommittedSoundsMusicAndVoicesAgain) {
  if (RunCommand("command -v espeak-ng >/dev/null && command -v sox >/dev/null && "
                 "sox -h | grep -q 'FILE FORMATS:.*vorbis' && "
                 "test -f /usr/share/fonts/truetype/gnutypewriter/GNUTypewriter.ttf && "
                 "/usr/bin/python3 -c 'import fontTools' 2>/dev/null") != 0)
    GTEST_SKIP() << "needs espeak-ng, sox with Ogg Vorbis (libsox-fmt-all), fonts-gnutypewriter and python3-fonttools";
  testing_support::TempDir out;
  const fs::path script = SourceDir() / "tools/make-assets.sh";
  ASSERT_EQ(RunCommand("bash " + Quoted(script) + " " + Quoted(out.path()) + " >/dev/null"), 0);
  for (const char* folder : {"sounds", "music", "voices", "fonts"}) {
    SCOPED_TRACE(folder);
    const fs::path committed = SourceDir() / "assets" / folder;
    const std::set<std::string> made = Tree(out / folder);
    EXPECT_EQ(made, Tree(committed)) << "every file made is committed, and nothing else";
    EXPECT_FALSE(made.empty());
    for (const std::string& name : made)
      EXPECT_TRUE(Bytes(out / folder / name) == Bytes(committed / name)) << name << " differs";
  }
}

}  // namespace
