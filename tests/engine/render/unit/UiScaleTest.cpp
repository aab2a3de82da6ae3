#include <gtest/gtest.h>

#include "engine/render/FontAtlas.h"
#include "engine/render/UiRenderer.h"

using namespace engine;

namespace {

TEST(UiScaleTest, CanvasScaleFollowsTheReferenceResolution) {
  struct Case {
    float w, h, match, expected;
  };
  // A phone layout made for 1920×1080 landscape.
  for (const Case& c : {Case{1920, 1080, 0.5f, 1.0f}, Case{1280, 720, 0.5f, 2.0f / 3.0f}, Case{1280, 720, 0.0f, 2.0f / 3.0f},
                        Case{3840, 2160, 1.0f, 2.0f},
                        // A wider window: matching the height keeps the buttons the same size.
                        Case{2560, 1080, 1.0f, 1.0f}, Case{2560, 1080, 0.0f, 4.0f / 3.0f},
                        // Halfway in log space: the geometric mean of both ratios.
                        Case{2560, 1080, 0.5f, 1.1547005f}})
    EXPECT_NEAR(CanvasScaleFactor(c.w, c.h, 1920, 1080, c.match), c.expected, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
  EXPECT_FLOAT_EQ(CanvasScaleFactor(0, 720, 1920, 1080, 0.5f), 1.0f) << "a minimised window does not divide by zero";
}

TEST(UiScaleTest, Utf8DecodesCyrillicAndReplacesBrokenBytes) {
  EXPECT_EQ(FontAtlas::DecodeUtf8("Ёж"), (std::vector<char32_t>{0x401, 0x436}));
  EXPECT_EQ(FontAtlas::DecodeUtf8("a\xD0"), (std::vector<char32_t>{U'a', 0xFFFD})) << "cut-off sequence";
  EXPECT_EQ(FontAtlas::DecodeUtf8("\xFF" "b"), (std::vector<char32_t>{0xFFFD, U'b'}));
  EXPECT_EQ(FontAtlas::DecodeUtf8("\xE2\x80\x94"), (std::vector<char32_t>{0x2014}));
  EXPECT_EQ(FontAtlas::DecodeUtf8("\xE2(x"), (std::vector<char32_t>{0xFFFD, U'(', U'x'}));
}

}  // namespace
