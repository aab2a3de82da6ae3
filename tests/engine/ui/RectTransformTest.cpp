/*
 * Checks where UI rectangles land on a canvas for given anchors, pivots, offsets, scales and
 * screen shapes. The tests build a small hierarchy on the fixture's canvas, set layout fields
 * directly and compare the computed rectangles with values worked out by hand. At the reference
 * size the canvas is 1920 by 1080 units, with y growing upwards. No frame is run between a change
 * and its check, so a rectangle has to be up to date whenever it is read.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public ui_test::UiTest {};

// Compares the two corners, so an error in position and an error in size both show up; the
// tolerance of a thousandth of a unit absorbs float rounding.
void ExpectRect(const Rect& r, Vector2 min, Vector2 max) {
  EXPECT_NEAR(r.min.x, min.x, 1e-3f);
  EXPECT_NEAR(r.min.y, min.y, 1e-3f);
  EXPECT_NEAR(r.max.x, max.x, 1e-3f);
  EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// Layouts are made in reference units: on a 16:9 screen of any size the canvas rectangles are
// the same, and only the screen rectangles scale.
TEST_F(RectTransformTest, AnchorsAndPivotsResolveTheSameOnBothSixteenByNineScreens) {
  Canvas& canvas = MakeCanvas();

  auto& corner = RectTransform::Create("TopRight", canvas);
  corner.anchorMin = corner.anchorMax = Vector2(1.0f, 1.0f);
  corner.pivot = Vector2(1.0f, 1.0f);
  corner.anchoredPosition = Vector2(-20.0f, -20.0f);
  // The anchor is the canvas corner (1920, 1080). The offset puts the pivot at (1900, 1060), and
  // with the pivot at the top right the size extends left and down to (1700, 960).
  corner.sizeDelta = Vector2(200.0f, 100.0f);

  auto& strip = RectTransform::Create("BottomStrip", canvas);
  strip.anchorMin = Vector2(0.0f, 0.0f);
  strip.anchorMax = Vector2(1.0f, 0.0f);
  strip.pivot = Vector2(0.5f, 0.0f);
  strip.anchoredPosition = Vector2(0.0f, 10.0f);
  // Between anchors that lie apart, sizeDelta is added to the anchor span: 1920 - 40 = 1880 units
  // wide, leaving 20 free at each side. Vertically the anchors coincide, so 150 is the plain
  // height.
  strip.sizeDelta = Vector2(-40.0f, 150.0f);

  auto& panel = RectTransform::Create("Panel", canvas);
  panel.pivot = Vector2(0.0f, 0.0f);
  panel.anchoredPosition = Vector2(100.0f, 50.0f);
  panel.sizeDelta = Vector2(400.0f, 300.0f);
  auto& child = RectTransform::Create("Child", panel);
  child.anchorMin = child.anchorMax = Vector2(1.0f, 0.0f);
  // Measured from the panel's bottom-right corner (1460, 590), this puts the child's centred
  // default pivot at (1410, 640).
  child.anchoredPosition = Vector2(-50.0f, 50.0f);
  child.sizeDelta = Vector2(60.0f, 40.0f);

  struct Case {
    int width, height;
    float scale;
  };
  for (const Case c : {Case{1920, 1080, 1.0f}, Case{1280, 720, 2.0f / 3.0f}}) {
    SCOPED_TRACE(c.width);
    // The screen changes after the hierarchy is built, so a layout result kept from the previous
    // size would fail the scale or screen checks.
    Screen::SetSize(c.width, c.height);
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    ExpectRect(corner.GetCanvasRect(), {1700, 960}, {1900, 1060});
    ExpectRect(strip.GetCanvasRect(), {20, 10}, {1900, 160});
    ExpectRect(panel.GetCanvasRect(), {1060, 590}, {1460, 890});
    ExpectRect(child.GetCanvasRect(), {1380, 620}, {1440, 660});
    ExpectRect(corner.GetScreenRect(), Vector2(1700, 960) * c.scale, Vector2(1900, 1060) * c.scale);
  }
}

TEST_F(RectTransformTest, OtherAspectRatiosStretchTheCanvasAlongTheFreeAxis) {
  Canvas& canvas = MakeCanvas();
  auto& corner = RectTransform::Create("TopRight", canvas);
  corner.anchorMin = corner.anchorMax = corner.pivot = Vector2(1.0f, 1.0f);
  corner.sizeDelta = Vector2(100.0f, 100.0f);

  Screen::SetSize(1280, 1024);  // 5:4, following the width: the canvas grows taller
  // The scale is 1280 / 1920 = 2/3, and 1024 pixels divided by it make 1536 units of height.
  EXPECT_NEAR(canvas.size().x, 1920.0f, 1e-2f);
  EXPECT_NEAR(canvas.size().y, 1536.0f, 1e-2f);
  ExpectRect(corner.GetCanvasRect(), {1820, 1436}, {1920, 1536});

  canvas.matchWidthOrHeight = 1.0f;  // following the height: the canvas gets narrower
  EXPECT_NEAR(canvas.size().y, 1080.0f, 1e-2f);
  // Now the scale is 1024 / 1080, so 1280 pixels make 1350 units of width.
  EXPECT_NEAR(canvas.size().x, 1350.0f, 1e-2f);
  ExpectRect(corner.GetCanvasRect(), {1250, 980}, {1350, 1080});
}

TEST_F(RectTransformTest, ScaleFactorMixesWidthAndHeightInLogSpace) {
  Canvas& canvas = MakeCanvas();
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  };
  // Mixing in log space gives the geometric mean of both ratios: for 4/3 and 1 at an even match
  // that is 1.1547, where a plain average would give 1.1667.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1.0f},
      {{3840, 2160}, 0.0f, 2.0f},
      {{2560, 1080}, 0.0f, 4.0f / 3.0f},
      {{2560, 1080}, 1.0f, 1.0f},
      {{2560, 1080}, 0.5f, 1.1547005f},  // sqrt(4/3)
      {{0, 0}, 0.0f, 1.0f},              // a minimised window never divides by zero
  };
  for (const Case& c : cases) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactorFor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(RectTransformTest, LocalScaleScalesChildrenAroundThePivot) {
  Canvas& canvas = MakeCanvas();
  auto& panel = RectTransform::Create("Panel", canvas);
  panel.pivot = Vector2(0.0f, 0.0f);
  panel.anchoredPosition = Vector2(100.0f, 50.0f);
  panel.sizeDelta = Vector2(400.0f, 300.0f);
  panel.transform().SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
  auto& child = RectTransform::Create("Child", panel);
  child.anchorMin = child.anchorMax = Vector2(1.0f, 0.0f);
  child.anchoredPosition = Vector2(-50.0f, 50.0f);
  child.sizeDelta = Vector2(60.0f, 40.0f);

  ExpectRect(panel.GetCanvasRect(), {1060, 590}, {1860, 1190});
  // The panel's scale doubles the child's offset as well as its size. From the corner (1860, 590)
  // the centre moves by (-100, 100) to (1760, 690), and the box is 120 by 80.
  ExpectRect(child.GetCanvasRect(), {1700, 650}, {1820, 730});
}

TEST_F(RectTransformTest, SetCanvasPositionPutsThePivotOnThePoint) {
  Canvas& canvas = MakeCanvas();
  auto& panel = RectTransform::Create("Panel", canvas);
  // Stretched anchors, a negative sizeDelta and a half scale on the parent make the conversion
  // from canvas to local coordinates non-trivial, so a position that ignored one of them would
  // miss the target.
  panel.anchorMin = Vector2(0.2f, 0.1f);
  panel.anchorMax = Vector2(0.6f, 0.9f);
  panel.sizeDelta = Vector2(-10.0f, 0.0f);
  panel.transform().SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
  auto& marker = RectTransform::Create("Marker", panel);
  marker.anchorMin = marker.anchorMax = Vector2(0.3f, 0.7f);
  marker.pivot = Vector2(0.5f, 0.0f);
  marker.sizeDelta = Vector2(40.0f, 40.0f);

  marker.SetCanvasPosition(Vector2(500.0f, 300.0f));
  const Rect r = marker.GetCanvasRect();
  // The marker's pivot is the middle of its bottom edge, so the target point shows up as centre x
  // and minimum y.
  EXPECT_NEAR(r.center().x, 500.0f, 1e-3f);
  EXPECT_NEAR(r.min.y, 300.0f, 1e-3f);
  EXPECT_NEAR(r.width(), 20.0f, 1e-3f);  // half scale from the panel
}

}  // namespace
