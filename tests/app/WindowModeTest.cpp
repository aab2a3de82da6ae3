// The window mode of the executable, drawn with Mesa through SDL's offscreen driver (no display
// needed). Skips only when this machine cannot make an OpenGL 3.3 context at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Mesa unloads its driver at exit, leaving LeakSanitizer (in sanitizer builds) reports it cannot
// attribute or suppress; the renderer's own leaks are checked by the render tests, which keep the
// driver loaded.
int RunFivelocks(const std::string& arguments) {
  const std::string command = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '" FIVELOCKS_EXECUTABLE "' " + arguments +
                              " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header chunk.
std::array<std::uint32_t, 2> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const auto be32 = [&](int at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           head[at + 3];
  };
  if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return {0, 0};
  return {be32(16), be32(20)};
}

TEST(WindowMode, ScreenshotRunSavesAPictureOfTheWindowSizeAndExits) {
  testing_support::TempDir dir;
  const fs::path shot = dir / "shots" / "frame.png";
  const int status = RunFivelocks("--frames 3 --width 320 --height 200 --screenshot '" + shot.string() + "' --data-dir '" +
                         (dir / "data").string() + "'");
  if (status == 1 && !fs::exists(shot)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
  ASSERT_EQ(status, 0);
  EXPECT_EQ(PngSize(shot), (std::array<std::uint32_t, 2>{320, 200}));
}

TEST(WindowMode, AScriptPlaysInTheWindowAndItsScreenshotIsTheWindowsFrame) {
  testing_support::TempDir dir;
  const fs::path shot = dir / "scripted.png";
  std::ofstream(dir / "look.txt") << "frames 3\nlook 1 0 0.25\nscreenshot \"" << shot.string()
                                  << "\"\nexpect frame > 3\n";
  const std::string common = " --width 320 --height 200 --scene TestArena --data-dir '" + (dir / "data").string() + "'";
  const int status = RunFivelocks("--script '" + (dir / "look.txt").string() + "'" + common);
  if (status == 1 && !fs::exists(shot)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
  ASSERT_EQ(status, 0);
  EXPECT_EQ(PngSize(shot), (std::array<std::uint32_t, 2>{320, 200}));
  // The same script headless takes no picture and still succeeds.
  fs::remove(shot);
  EXPECT_EQ(RunFivelocks("--headless --script '" + (dir / "look.txt").string() + "'" + common), 0);
  EXPECT_FALSE(fs::exists(shot));
}

TEST(WindowMode, ScreenshotNeedsTheWindow) {
  testing_support::TempDir dir;
  EXPECT_NE(RunFivelocks("--headless --screenshot '" + (dir / "x.png").string() + "'"), 0);
  EXPECT_NE(RunFivelocks("--width 10 --headless"), 0) << "a window narrower than any layout is refused";
}

}  // namespace
