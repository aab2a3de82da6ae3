/*
 * Checks what UI elements show and where: rich text parsed into styled runs, the fill and aspect
 * of images, and a marker that follows an object in the world. The parser is tested on plain
 * strings, while the rest builds elements on a canvas and compares rectangles in canvas units. The
 * marker test replaces the world-to-screen projection with simple arithmetic and runs frames, so
 * that its expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldMarker.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ContentTest : public ui_test::UiTest {};

TEST(RichTextTest, SplitsMarkupIntoStyledRuns) {
  const Color red{1.0f, 0.0f, 0.0f, 1.0f};
  const Color halfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};
  // The values of a run are its text, bold, italic, colour and size, in that order; those left out
  // keep their defaults.
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain"}}},
      {"a <b>bold</b> word", {{"a "}, {"bold", true}, {" word"}}},
      {"<b><i>both</i></b>", {{"both", true, true}}},
      {"<color=red>Key</color> found", {{"Key", false, false, red}, {" found"}}},
      {"<color=#00FF0080>x</color>", {{"x", false, false, halfGreen}}},
      {"<size=40>1</size>2", {{"1", false, false, std::nullopt, 40}, {"2"}}},
      {"<b>open", {{"open", true}}},                          // never closed: bold to the end
      {"<b>a</i>b</b>", {{"a</i>b", true}}},                  // a stray end tag is text
      {"1 < 2 and <unknown>", {{"1 < 2 and <unknown>"}}},     // not markup
      {"<color=nope>x</color>", {{"<color=nope>x</color>"}}}, // a colour not understood
      {"Код: <b>1234</b>", {{"Код: "}, {"1234", true}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
  EXPECT_EQ(StripRichText("<b>Глава</b> <color=#ff0000>1</color>"), "Глава 1");
}

TEST_F(ContentTest, TextRunsHonourTheRichTextSwitchAndFontStyle) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Note", canvas, {500, 500}, {300, 100});
  auto* text = rt.gameObject().AddComponent<Text>();
  text->text = "<b>7</b>31";
  EXPECT_EQ(text->DisplayedText(), "731");
  text->richText = false;
  EXPECT_EQ(text->DisplayedText(), "<b>7</b>31");
  // Rich text is still off here, so the whole string, tags included, forms one run, and its italic
  // can come from fontStyle alone.
  text->fontStyle = FontStyle::Italic;
  ASSERT_EQ(text->Runs().size(), 1u);
  EXPECT_TRUE(text->Runs()[0].italic);
  EXPECT_NE(text->font->path.find("DejaVuSans.ttf"), std::string::npos);
}

TEST_F(ContentTest, ImageFillAndAspect) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Icon", canvas, {500, 500}, {400, 100});
  auto* image = rt.gameObject().AddComponent<Image>();
  // Amounts outside 0 to 1 are clamped: 1.7 becomes 1 and -0.2 becomes 0.
  image->SetFillAmount(1.7f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->SetFillAmount(-0.2f);
  EXPECT_EQ(image->fillAmount(), 0.0f);

  // The sprite is the 32 by 32 part of a 64 by 32 texture, so its shape is square although the
  // texture's is not.
  image->sprite = Sprite::Create("icon", Texture::Solid(64, 32, 255, 255, 255), Rect{{0, 0}, {32, 32}});
  EXPECT_EQ(image->DrawRect(), rt.GetCanvasRect());
  image->preserveAspect = true;
  // The box is 400 by 100 around (500, 500). A square fits in it at 100 by 100, so x runs from 450
  // to 550 and y fills the full height.
  EXPECT_EQ(image->DrawRect(), (Rect{{450, 450}, {550, 550}}));
  image->SetNativeSize();
  EXPECT_EQ(rt.sizeDelta, Vector2(32.0f, 32.0f));
  // Two by two pixels at four bytes each need 16 bytes; 15 are too few, so no texture is made.
  EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
}

TEST_F(ContentTest, MarkerFollowsItsTargetWhileItCanBeSeen) {
  Canvas& canvas = MakeCanvas();
  auto& rt = Box("Marker", canvas, {100, 100}, {40, 40});
  auto* marker = rt.gameObject().AddComponent<WorldMarker>();
  GameObject* key = GameObject::Create("BronzeKey");
  key->transform().SetPosition(Vector3(5.0f, 3.0f, 1.0f));
  marker->target = key;
  marker->offset = Vector3(0.0f, 0.25f, 0.0f);

  Frames(1);  // headless: nothing can be seen, the marker stays
  EXPECT_FALSE(marker->visible());
  EXPECT_EQ(rt.GetCanvasRect().center(), Vector2(100.0f, 100.0f));

  // A camera looking down +Z, 100 pixels per metre.
  Screen::SetWorldToScreen([](const Vector3& p) -> std::optional<Vector2> {
    if (p.z <= 0.0f) return std::nullopt;
    return Vector2(p.x * 100.0f, p.y * 100.0f);
  });
  Frames(1);
  EXPECT_TRUE(marker->visible());
  // With the offset the target point is (5, 3.25, 1), which projects to (500, 325).
  EXPECT_NEAR(rt.GetCanvasRect().center().x, 500.0f, 1e-3f);
  EXPECT_NEAR(rt.GetCanvasRect().center().y, 325.0f, 1e-3f);

  key->transform().SetPosition(Vector3(100.0f, -4.0f, 1.0f));  // far off to the lower right
  Frames(1);
  // The point projects to (10000, -375) and is held at the canvas edge, at (1920, 0).
  EXPECT_NEAR(rt.GetCanvasRect().center().x, 1920.0f, 1e-3f);
  EXPECT_NEAR(rt.GetCanvasRect().center().y, 0.0f, 1e-3f);

  key->transform().SetPosition(Vector3(5.0f, 3.0f, -1.0f));  // behind the camera
  Frames(1);
  EXPECT_FALSE(marker->visible());
  // A hidden marker is not moved, so it still stands at the edge from the step before.
  EXPECT_NEAR(rt.GetCanvasRect().center().x, 1920.0f, 1e-3f);

  Screen::SetSize(1280, 720);  // screen pixels become canvas units through the scale
  key->transform().SetPosition(Vector3(5.0f, 3.0f, 1.0f));
  Frames(1);
  // The width of 1280 is two thirds of the canvas's 1920, so screen x 500 becomes 500 / (2/3) =
  // 750.
  EXPECT_NEAR(rt.GetCanvasRect().center().x, 750.0f, 1e-3f);

  Destroy(key);
  // The second frame lets the marker notice that its target is gone.
  Frames(2);  // gone at the end of the first frame
  EXPECT_FALSE(marker->visible());
}

}  // namespace
