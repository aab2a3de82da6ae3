/*
 * Supplies the building blocks the menu scenes are made of: canvases, placed and stretched
 * rectangles, images, texts, buttons, switches and sliders. Box and Fill create the rectangles,
 * and the other helpers add components to them and return the part a caller still has to wire. The
 * shade, frame and ring pictures are computed pixel by pixel at first use and shared from then on.
 * Localized text is handled in two ways: Follow attaches a component that keeps the words, or a
 * label record passed by the caller is filled in.
 */
#include "content/menu/MenuKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/localization/TextLocalizationUpdate.h"

namespace content::menu {

namespace {

// White leaves the graphic's own colour as it is; the other states tint it red, or grey and half
// clear when disabled.
engine::ColorBlock GlowTint() {
  engine::ColorBlock c;
  c.normalColor = engine::Color::White();
  c.highlightedColor = engine::Color{1.0f, 0.32f, 0.26f, 1.0f};
  c.pressedColor = engine::Color{0.85f, 0.12f, 0.09f, 1.0f};
  c.disabledColor = engine::Color{0.45f, 0.45f, 0.45f, 0.55f};
  return c;
}

// The static local runs the pixel loop on the first call only; later calls share the same sprite.
std::shared_ptr<const engine::Sprite> VignetteSprite() {
  static const auto sprite = [] {
    constexpr int n = 128;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Adding 0.5 samples the middle of a pixel, so the columns run evenly from -0.496 to
        // 0.496. The 0.42 in the next line puts the brightest spot off centre, near row 53 of 128.
        const float dx = (static_cast<float>(x) + 0.5f) / n - 0.5f;
        const float dy = (static_cast<float>(y) + 0.5f) / n - 0.42f;
        // The light is gone at a distance of about 0.65. Farther corners would pass 1, and without
        // the cap the square below would grow again and brighten them.
        const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy) * 1.55f);
        // A dim, cold light in the middle going to black; the red of old wallpaper at its heart.
        const float light = (1.0f - d) * (1.0f - d);
        auto* p = &rgba[static_cast<std::size_t>((y * n + x) * 4)];
        // Full light gives 44, 28, 27 and none gives 10, 8, 9, so the values fit a byte and the
        // darkest part is not pure black.
        p[0] = static_cast<std::uint8_t>(10 + 34 * light);
        p[1] = static_cast<std::uint8_t>(8 + 20 * light);
        p[2] = static_cast<std::uint8_t>(9 + 18 * light);
        p[3] = 255;
      }
    return engine::Sprite::Create("MenuVignette", engine::Texture::FromPixels(n, n, std::move(rgba)));
  }();
  return sprite;
}

std::shared_ptr<const engine::Sprite> FrameSprite() {
  static const auto sprite = [] {
    constexpr int n = 16;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // A light line two pixels wide around a nearly black, opaque middle.
        const bool edge = x < 2 || y < 2 || x >= n - 2 || y >= n - 2;
        auto* p = &rgba[static_cast<std::size_t>((y * n + x) * 4)];
        p[0] = edge ? 120 : 12;
        p[1] = edge ? 104 : 10;
        p[2] = edge ? 92 : 10;
        p[3] = 255;
      }
    // The slicing border of 4 takes in the 2-pixel line and a little of the fill, so corners and
    // line keep their thickness when a panel stretches the sprite.
    return engine::Sprite::Create("MenuFrame", engine::Texture::FromPixels(n, n, std::move(rgba)), {},
                                  {0.5f, 0.5f}, engine::Vector4{4.0f});
  }();
  return sprite;
}

std::shared_ptr<const engine::Sprite> RingSprite() {
  static const auto sprite = [] {
    constexpr int n = 16;
    // Every pixel starts as opaque white and the loop writes only the alpha. The ring can then
    // take any colour from its image's tint.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4), 255);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // The line is 3 pixels wide and must stay within the slicing border of 4, or it would
        // stretch with the ring.
        const bool edge = x < 3 || y < 3 || x >= n - 3 || y >= n - 3;
        rgba[static_cast<std::size_t>((y * n + x) * 4 + 3)] = edge ? 255 : 0;
      }
    return engine::Sprite::Create("FocusRing", engine::Texture::FromPixels(n, n, std::move(rgba)), {}, {0.5f, 0.5f},
                                  engine::Vector4{4.0f});
  }();
  return sprite;
}

engine::Image* WhiteImage(engine::RectTransform& rect, engine::Color color) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->color = color;
  return image;
}

}  // namespace

std::shared_ptr<const engine::Font> TypewriterFont() {
  static const auto font = engine::Font::Create("GNU Typewriter", "fonts/GNUTypewriter.ttf");
  return font;
}

std::shared_ptr<const engine::Font> PlainFont() { return engine::Font::Default(); }

engine::Canvas* MenuCanvas(engine::GameObject& object, int sortingOrder) {
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  // Halfway between the two: width and height count equally when the canvas is scaled to the
  // window.
  canvas->matchWidthOrHeight = 0.5f;
  engine::RectTransform::Of(object);
  return canvas;
}

engine::RectTransform& Box(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
  // Both anchors meet in one point, so `size` is the box's real size whatever its parent measures.
  // The same point serves as pivot: anchor {1, 1} with position {-24, -36} puts the box's top
  // right corner 24 left of and 36 below its parent's.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::RectTransform& Fill(const std::string& name, engine::Transform* parent) {
  engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
  // The rectangle follows its parent's size, so it has no size of its own to keep in step.
  rect.Stretch();
  return rect;
}

engine::Image* Solid(engine::RectTransform& rect, engine::Color color) { return WhiteImage(rect, color); }

engine::Image* Vignette(engine::RectTransform& rect) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->sprite = VignetteSprite();
  return image;
}

// Black on the left, where the menu's words stand, thinning to a veil on the right; darker at the
// top and bottom edges.
std::shared_ptr<const engine::Sprite> BackdropShadeSprite() {
  static const auto sprite = [] {
    constexpr int n = 64;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / n;
        const float v = (static_cast<float>(y) + 0.5f) / n;
        // Full strength up to 15% of the width, then falling to nothing at 75%.
        const float side = 1.0f - std::clamp((u - 0.15f) / 0.6f, 0.0f, 1.0f);
        // Zero over the middle 60% of the height, rising to 1 at the top and bottom edges.
        const float edge = std::max(0.0f, std::abs(v - 0.5f) * 2.0f - 0.6f) / 0.4f;
        // The side term is eased, so the shade has no visible kink where it starts or ends.
        // Halfway up, the left comes to 0.92 and the right to 0.3; in the left corners the sum
        // would be about 1.3 and is held at 0.95, so a trace of the picture remains.
        const float dark = std::clamp(0.3f + 0.62f * side * side * (3.0f - 2.0f * side) + 0.4f * edge, 0.0f, 0.95f);
        auto* p = &rgba[static_cast<std::size_t>((y * n + x) * 4)];
        // The colour is the same everywhere and only the alpha varies, which lets the picture
        // below show through.
        p[0] = 8;
        p[1] = 6;
        p[2] = 7;
        p[3] = static_cast<std::uint8_t>(255.0f * dark);
      }
    return engine::Sprite::Create("MenuBackdropShade", engine::Texture::FromPixels(n, n, std::move(rgba)));
  }();
  return sprite;
}

engine::Image* Backdrop(engine::RectTransform& rect) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->sprite = engine::Sprite::Create("MenuBackdrop", engine::Texture::FromFile("ui/menu_backdrop.jpg", 1280, 720));
  // The shade is a child of the picture, so it is drawn over it and is hidden along with it.
  engine::RectTransform& shade = Fill("Shade", &rect.transform());
  shade.gameObject().AddComponent<engine::Image>()->sprite = BackdropShadeSprite();
  return image;
}

engine::Image* Frame(engine::RectTransform& rect) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->sprite = FrameSprite();
  image->type = engine::ImageType::Sliced;
  return image;
}

engine::Text* AddText(engine::RectTransform& rect, const std::string& text, int size, engine::TextAnchor alignment,
                      engine::Color color, std::shared_ptr<const engine::Font> font) {
  auto* t = rect.gameObject().AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = alignment;
  t->color = color;
  // A null font means the plain one, so callers name a font only when they want another.
  t->font = font ? std::move(font) : PlainFont();
  return t;
}

// Makes `rect` a modal scope and gives it a focus ring of its own. Callers set `firstSelected` on
// the returned scope when the keys should start on a particular control.
engine::ModalScope* Modal(engine::RectTransform& rect) {
  auto* scope = rect.gameObject().AddComponent<engine::ModalScope>();
  engine::RectTransform& ring = engine::RectTransform::Create(rect.gameObject().name() + "FocusRing", &rect.transform());
  auto* image = ring.gameObject().AddComponent<engine::Image>();
  image->sprite = RingSprite();
  image->type = engine::ImageType::Sliced;
  // Only the border is drawn, and the ring ignores the pointer, so it neither covers the focused
  // control nor blocks clicks on it.
  image->fillCenter = false;
  image->color = engine::Color{1.0f, 0.3f, 0.22f, 1.0f};
  image->raycastTarget = false;
  // The ring stays hidden until there is a focus to show.
  ring.gameObject().SetActive(false);
  scope->focusRing = &ring;
  scope->ringMargin = 6.0f;
  return scope;
}

void BackOnEscape(engine::Button* button) {
  // The axis that Esc and the pad's Start press, so the button can be worked without the pointer.
  // A null button is ignored.
  if (button) button->actionAxis = "Options";
}

// Shows the words at once and attaches a component that holds both text and words for later
// updates. Call it once per text, as each call adds another component.
void Follow(engine::Text* text, const game::LocalizatedText& words) {
  if (!text) return;
  text->text = words.ToString();
  auto* follow = text->gameObject().AddComponent<game::TextLocalizationUpdate>();
  follow->_thisText = text;
  follow->_text = words;
}

engine::Text* AddLocalizedText(engine::RectTransform& rect, const game::LocalizatedText& text, int size,
                               engine::TextAnchor alignment, engine::Color color,
                               std::shared_ptr<const engine::Font> font) {
  engine::Text* t = AddText(rect, text.ToString(), size, alignment, color, std::move(font));
  Follow(t, text);
  return t;
}

TextButtonParts TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, int fontSize, engine::TextAnchor alignment) {
  TextButtonParts parts;
  engine::RectTransform& rect = Box(name, parent, anchor, position, size);
  // The whole line takes the pointer, not only the letters.
  parts.background = WhiteImage(rect, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // The button sits on the clear background, but its tint goes to the label below, so it is the
  // words that glow and not the box.
  parts.button = rect.gameObject().AddComponent<engine::Button>();
  parts.button->colors = GlowTint();
  engine::RectTransform& labelRect = Fill(name + "Label", &rect.transform());
  // On a stretched rectangle the size is relative to the parent: the label is 24 narrower than the
  // button, 596 in one of 620.
  labelRect.sizeDelta = {-24.0f, 0.0f};
  parts.label = AddText(labelRect, "", fontSize, alignment, palette::kInk, TypewriterFont());
  // Pointer hits belong to the background, which covers the full line.
  parts.label->raycastTarget = false;
  parts.button->SetTargetGraphic(parts.label);
  return parts;
}

TextButtonParts TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, const game::LocalizatedText& words, game::LocalizedLabel* label, int fontSize,
                           engine::TextAnchor alignment) {
  TextButtonParts parts = TextButton(name, parent, anchor, position, size, fontSize, alignment);
  // Sets the words once. To keep them up to date, the caller passes a label record or calls Follow
  // on the returned label.
  parts.label->text = words.ToString();
  if (label) {
    label->text = parts.label;
    label->words = words;
  }
  return parts;
}

engine::Toggle* ToggleRow(const std::string& name, engine::Transform* parent, Vector2 position, float width,
                          const game::LocalizatedText& words, game::LocalizedLabel* label) {
  // Laid out as a slider's row: the label on the left, the switch filling the right half, so that
  // the keys move straight down through switches and sliders alike.
  engine::RectTransform& row = Box(name + "Row", parent, {0.5f, 1.0f}, position, {width, 64.0f});
  // The label takes 45% of the width and the switch 50%, set 20 in from the right. In a row of
  // 1000 they cover 0 to 450 and 480 to 980; below a width of 400 they would overlap.
  engine::RectTransform& text = Box(name + "Label", &row.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {width * 0.45f, 64.0f});
  engine::Text* t = AddText(text, words.ToString(), 40, engine::TextAnchor::MiddleLeft, palette::kInk, TypewriterFont());
  t->raycastTarget = false;
  if (label) {
    label->text = t;
    label->words = words;
  }
  engine::RectTransform& area = Box(name, &row.transform(), {1.0f, 0.5f}, {-20.0f, 0.0f}, {width * 0.5f, 64.0f});
  // The clear image makes the full right half clickable, not just the small box.
  WhiteImage(area, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  auto* toggle = area.gameObject().AddComponent<engine::Toggle>();
  toggle->colors = GlowTint();
  engine::RectTransform& box = Box(name + "Box", &area.transform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {52.0f, 52.0f});
  engine::Image* frame = Frame(box);
  frame->raycastTarget = false;
  // Two graphics with two jobs: the frame takes the hover and press tint, while the red check
  // shows whether the switch is on.
  toggle->SetTargetGraphic(frame);
  engine::RectTransform& mark = Box(name + "Check", &box.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f});
  engine::Image* check = WhiteImage(mark, palette::kBlood);
  check->raycastTarget = false;
  toggle->SetGraphic(check);
  return toggle;
}

engine::Slider* SliderRow(const std::string& name, engine::Transform* parent, Vector2 position, float width,
                          const game::LocalizatedText& words, game::LocalizedLabel* label, float minValue,
                          float maxValue, bool wholeNumbers) {
  engine::RectTransform& row = Box(name + "Row", parent, {0.5f, 1.0f}, position, {width, 64.0f});
  engine::RectTransform& text = Box(name + "Label", &row.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {width * 0.45f, 64.0f});
  engine::Text* t = AddText(text, words.ToString(), 40, engine::TextAnchor::MiddleLeft, palette::kInk, TypewriterFont());
  t->raycastTarget = false;
  if (label) {
    label->text = t;
    label->words = words;
  }
  const float trackWidth = width * 0.5f;
  engine::RectTransform& track = Box(name, &row.transform(), {1.0f, 0.5f}, {-20.0f, 0.0f}, {trackWidth, 40.0f});
  // The groove is only 8 high, so this clear strip of 40 gives the pointer an easier target.
  WhiteImage(track, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  auto* slider = track.gameObject().AddComponent<engine::Slider>();
  slider->colors = GlowTint();
  engine::RectTransform& groove = Box(name + "Groove", &track.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {trackWidth, 8.0f});
  WhiteImage(groove, engine::Color{0.3f, 0.28f, 0.27f, 1.0f})->raycastTarget = false;
  // The fill lies inside the groove and so gets its height of 8; the handle's area spans the whole
  // track instead, which lets the knob stand taller than the groove.
  engine::RectTransform& fillArea = Fill(name + "FillArea", &groove.transform());
  engine::RectTransform& fill = Fill(name + "Fill", &fillArea.transform());
  WhiteImage(fill, palette::kBlood)->raycastTarget = false;
  engine::RectTransform& handleArea = Fill(name + "HandleArea", &track.transform());
  engine::RectTransform& handle = Box(name + "Handle", &handleArea.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {28.0f, 40.0f});
  engine::Image* knob = WhiteImage(handle, palette::kInk);
  slider->SetTargetGraphic(knob);
  slider->SetFillRect(&fill);
  slider->SetHandleRect(&handle);
  slider->SetMinValue(minValue);
  slider->SetMaxValue(maxValue);
  // Only the range and the stepping are set; the starting value is left to the caller.
  slider->SetWholeNumbers(wholeNumbers);
  return slider;
}

}  // namespace content::menu
