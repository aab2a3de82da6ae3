// The window mode of the executable, drawn with Mesa through SDL's offscreen driver (no display
// needed). Skips only when this machine cannot make an OpenGL 3.3 context at all.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include <stb/stb_image.h>

#include <memory>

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

struct Picture {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  // Red, green, blue at a pixel counted from the top-left corner.
  const unsigned char* at(int x, int y) const { return pixels.get() + (y * width + x) * 3; }
  int brightness(int x, int y) const { return at(x, y)[0] + at(x, y)[1] + at(x, y)[2]; }
};

Picture Load(const fs::path& file) {
  Picture p;
  int channels = 0;
  p.pixels.reset(stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3));
  return p;
}

TEST(WindowMode, TheArenaShowsItsLampLitRoomAndItsTouchControlsWhereTheyBelong) {
  testing_support::TempDir dir;
  const fs::path shot = dir / "arena.png";
  const int status = RunFivelocks("--scene TestArena --frames 10 --width 640 --height 360 --screenshot '" +
                                  shot.string() + "' --data-dir '" + (dir / "data").string() + "'");
  if (status == 1 && !fs::exists(shot)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
  ASSERT_EQ(status, 0);
  const Picture pic = Load(shot);
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 360);
  // The walker stands at the spawn facing the first room's north wall with the lamp on: the wall
  // in the lamp's pool is lit, the wall beyond it dark, and above the walls is the ceiling, not
  // a black void.
  EXPECT_GT(pic.brightness(330, 200), 120) << "the lamp-lit wall below the middle";
  EXPECT_GT(pic.brightness(330, 200), 2 * pic.brightness(560, 200)) << "the wall outside the lamp's pool";
  EXPECT_GT(pic.brightness(320, 40), 60) << "the ceiling above the walls";
  // The HUD is drawn from a 1920x1080 reference at a third: the white dot in the middle, and the
  // stick's knob centred at canvas (260, 260) from the bottom left.
  EXPECT_GT(pic.brightness(320, 180), 600) << "the crosshair";
  const auto* knob = pic.at(260 / 3, 360 - 260 / 3);
  EXPECT_GT(knob[0], 120);
  EXPECT_GT(knob[0], knob[2]) << "the knob's warm grey";
}

TEST(WindowMode, ScreenshotNeedsTheWindow) {
  testing_support::TempDir dir;
  EXPECT_NE(RunFivelocks("--headless --screenshot '" + (dir / "x.png").string() + "'"), 0);
  EXPECT_NE(RunFivelocks("--width 10 --headless"), 0) << "a window narrower than any layout is refused";
}

}  // namespace
