// The typewriter face of the notes, titles and menus draws every mark its texts use as that mark:
// brackets as brackets (the packaged face draws them all as slashes), and the dashes, ellipsis,
// guillemets and numero sign the Russian and English texts quote with.
#include <gtest/gtest.h>

#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
  const char* dir = std::getenv("FIVELOCKS_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

class TypewriterFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(SourceDir() / "assets/fonts/GNUTypewriter.ttf", std::ios::binary);
    ttf_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_FALSE(ttf_.empty());
    ASSERT_TRUE(stbtt_InitFont(&info_, ttf_.data(), 0));
  }
  // The glyph drawn in a fixed 40×40 cell, one byte a pixel, ink above the middle grey.
  std::vector<bool> Cell(int codepoint) const {
    constexpr int n = 40;
    std::vector<unsigned char> pixels(n * n, 0);
    const float scale = stbtt_ScaleForPixelHeight(&info_, 32.0f);
    int ascent = 0;
    stbtt_GetFontVMetrics(&info_, &ascent, nullptr, nullptr);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info_, codepoint, scale, scale, &x0, &y0, &x1, &y1);
    const int baseline = static_cast<int>(static_cast<float>(ascent) * scale);
    // The middle of the glyph's advance at the middle of the cell, so a mirrored cell is the mirrored glyph.
    int advance = 0;
    stbtt_GetCodepointHMetrics(&info_, codepoint, &advance, nullptr);
    const int left = n / 2 - static_cast<int>(static_cast<float>(advance) * scale / 2.0f) + x0;
    const int top = baseline + y0;
    if (left >= 0 && top >= 0 && x1 - x0 <= n - left && y1 - y0 <= n - top)
      stbtt_MakeCodepointBitmap(&info_, pixels.data() + top * n + left, n - left, n - top, n, scale, scale, codepoint);
    std::vector<bool> ink(n * n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) ink[y * n + x] = pixels[y * n + x] > 128;
    return ink;
  }
  static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
    return count;
  }
  static int Inked(const std::vector<bool>& a) {
    int count = 0;
    for (bool b : a) count += b;
    return count;
  }

  struct Thirds {
    float top = 0, middle = 0, bottom = 0;
  };
  // The mean column of the ink in the top, middle and bottom thirds of its rows.
  static Thirds Across(const std::vector<bool>& cell) {
    constexpr int n = 40;
    int first = n, last = -1;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (cell[y * n + x]) first = std::min(first, y), last = std::max(last, y);
    auto mean = [&](int from, int to) {
      float sum = 0;
      int count = 0;
      for (int y = from; y < to; ++y)
        for (int x = 0; x < n; ++x)
          if (cell[y * n + x]) sum += static_cast<float>(x), ++count;
      return count ? sum / static_cast<float>(count) : 0.0f;
    };
    const int third = (last - first + 1) / 3;
    return {mean(first, first + third), mean(first + third, last + 1 - third), mean(last + 1 - third, last + 1)};
  }

  std::vector<unsigned char> ttf_;
  stbtt_fontinfo info_{};
};

TEST_F(TypewriterFaceTest, BracketsAreNotSlashes) {
  const std::vector<bool> slash = Cell('/');
  ASSERT_GT(Inked(slash), 40);
  for (int mark : {'(', ')', '[', ']', '{', '}', '\\'}) {
    SCOPED_TRACE(std::string(1, static_cast<char>(mark)));
    const std::vector<bool> cell = Cell(mark);
    EXPECT_GT(Inked(cell), 30) << "drawn";
    EXPECT_GT(Differing(cell, slash), Inked(cell) / 2) << "not the slash again";
  }
  // Where the ink stands across the mark's top, middle and bottom: an opening bracket bows left of
  // its ends, a closing one right, the backslash falls to the right and the slash to the left.
  enum class Shape { Opening, Closing, Falling, Rising };
  for (auto [mark, shape] : {std::pair{'(', Shape::Opening}, std::pair{'[', Shape::Opening}, std::pair{'{', Shape::Opening},
                             std::pair{')', Shape::Closing}, std::pair{']', Shape::Closing}, std::pair{'}', Shape::Closing},
                             std::pair{'\\', Shape::Falling}, std::pair{'/', Shape::Rising}}) {
    SCOPED_TRACE(std::string(1, mark));
    const Thirds x = Across(Cell(mark));
    switch (shape) {
      case Shape::Opening: EXPECT_TRUE(x.middle < x.top && x.middle < x.bottom); break;
      case Shape::Closing: EXPECT_TRUE(x.middle > x.top && x.middle > x.bottom); break;
      case Shape::Falling: EXPECT_TRUE(x.top < x.middle && x.middle < x.bottom); break;
      case Shape::Rising: EXPECT_TRUE(x.top > x.middle && x.middle > x.bottom); break;
    }
  }
}

TEST_F(TypewriterFaceTest, TheQuotingMarksOfTheTextsAreThere) {
  for (int mark : {0x2013, 0x2014, 0x2026, 0xAB, 0xBB, 0x2116}) {
    SCOPED_TRACE(mark);
    EXPECT_NE(stbtt_FindGlyphIndex(&info_, mark), 0);
    EXPECT_GT(Inked(Cell(mark)), 5);
  }
}

}  // namespace
