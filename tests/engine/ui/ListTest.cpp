/*
 * Checks a scrolling list built from a clipped viewport, a content box that a vertical layout fits
 * to its rows, and a button on each row. Build puts these together and arranges them at once, and
 * the tests then press, drag and scroll through the event system or the scroll rect. Canvas y
 * grows upwards, so scrolling towards later rows raises the content.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A list of rows 100 high in a 500-high viewport centred on (500, 500): visible from y 250 to 750.
class ListTest : public ui_test::UiTest {
 protected:
  void Build(int rows) {
    Canvas& canvas = MakeCanvas();
    auto& view = Box("Viewport", canvas, {500, 500}, {400, 500});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    scroll = view.gameObject().AddComponent<ScrollRect>();
    content = &RectTransform::Create("Content", view);
    // Anchors and pivot at the top edge keep the content's top in place while the layout changes
    // its height, so the list grows downwards. The zero width delta makes it as wide as the
    // viewport.
    content->anchorMin = Vector2(0.0f, 1.0f);
    content->anchorMax = Vector2(1.0f, 1.0f);
    content->pivot = Vector2(0.5f, 1.0f);
    content->sizeDelta = Vector2(0.0f, 0.0f);
    layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->fitHeightToContent = true;
    for (int i = 0; i < rows; ++i) {
      auto& row = RectTransform::Create("Row" + std::to_string(i), *content);
      row.sizeDelta = Vector2(0.0f, 100.0f);
      row.gameObject().AddComponent<Image>();
      // Captures i by value so that each button reports its own row.
      row.gameObject().AddComponent<Button>()->onClick.Subscribe([this, i] { clicked = i; });
    }
    scroll->SetContent(content);
    // Arranged directly, so the rectangles are right without running a frame.
    layout->Arrange();
  }
  std::string Hit(Vector2 p) {
    GameObject* go = events().Raycast(p).gameObject;
    return go ? go->name() : "";
  }
  // Rows are created in order, so the child index equals the row number.
  float RowCentreY(int i) { return content->transform().GetChild(static_cast<std::size_t>(i))->gameObject().GetComponent<RectTransform>()->GetCanvasRect().center().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  VerticalLayoutGroup* layout = nullptr;
  // -1 means that no row has been clicked.
  int clicked = -1;
};

TEST_F(ListTest, RowsStackFromTheTopAndOnlyVisibleOnesCanBePressed) {
  Build(25);
  EXPECT_FLOAT_EQ(content->GetCanvasRect().height(), 2500.0f);
  // The viewport's top is at 750 and a row is 100 high, so row i is centred at 700 - 100 * i; row
  // 4 lies at 300 and row 5 at 200.
  EXPECT_FLOAT_EQ(RowCentreY(0), 700.0f);
  EXPECT_FLOAT_EQ(RowCentreY(1), 600.0f);
  EXPECT_EQ(Hit({500, 700}), "Row0");
  EXPECT_EQ(Hit({500, 200}), "");  // Row5 lies there, outside the viewport
  events().Click(0, {500, 300});
  EXPECT_EQ(clicked, 4);
}

TEST_F(ListTest, DraggingScrollsWithoutPressingTheRowAndStopsAtTheEnds) {
  Build(25);
  events().PointerDown(0, {500, 700});
  events().PointerMove(0, {500, 720});
  events().PointerMove(0, {500, 1000});
  events().PointerUp(0, {500, 1000});
  EXPECT_EQ(clicked, -1);
  // Row 5 started at 200, so the distance covered before the drag began counts as well.
  EXPECT_FLOAT_EQ(RowCentreY(5), 500.0f);  // moved up by the 300 dragged

  scroll->ScrollBy({0.0f, 10000.0f});
  // The content is 2500 high and the view 500, so the travel is 2000. At the far end the content's
  // bottom rests on the view's bottom at 250, and the normalized position is 0; at the top it is
  // 1.
  EXPECT_FLOAT_EQ(content->GetCanvasRect().min.y, 250.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  events().Scroll(EventSystem::kMousePointerId, {500, 500}, {0.0f, 1.0f});  // wheel away: back up a line
  // One wheel step moves the content by 40, from 250 to 210.
  EXPECT_FLOAT_EQ(content->GetCanvasRect().min.y, 210.0f);
  scroll->ScrollBy({0.0f, -10000.0f});
  EXPECT_FLOAT_EQ(content->GetCanvasRect().max.y, 750.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // Half of the 2000 travel lifts the top edge by 1000.
  EXPECT_FLOAT_EQ(content->GetCanvasRect().max.y, 750.0f + 1000.0f);
}

// Three rows take 300 of the 500 visible, so there is no travel and ScrollBy must leave the
// content in place. With the first row hidden, the second moves up to 700 and the height drops to
// 200.
TEST_F(ListTest, ShortListStaysAtTheTop) {
  Build(3);
  scroll->ScrollBy({0.0f, 300.0f});
  EXPECT_FLOAT_EQ(content->GetCanvasRect().max.y, 750.0f);
  content->transform().GetChild(0)->gameObject().SetActive(false);  // a hidden row leaves no gap
  layout->Arrange();
  EXPECT_FLOAT_EQ(RowCentreY(1), 700.0f);
  EXPECT_FLOAT_EQ(content->GetCanvasRect().height(), 200.0f);
}

}  // namespace
