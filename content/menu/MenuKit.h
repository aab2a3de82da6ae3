#pragma once
// The look of the menus, and the widgets they are built from: dark panels, typewriter titles,
// text buttons that glow red under the pointer or the focus, switches and sliders with their
// labels. Every builder makes a named object under `parent` (names are stable: the automation
// driver presses buttons by name). Units: canvas units of a 1920×1080 reference screen.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAssets.h"
#include "game/localization/LocalizatedText.h"
#include "game/ui/menu/LocalizedLabel.h"

namespace content::menu {

using engine::Vector2;

namespace palette {
inline constexpr engine::Color kInk{0.86f, 0.83f, 0.78f, 1.0f};      // text
inline constexpr engine::Color kDim{0.55f, 0.53f, 0.5f, 1.0f};       // secondary text
inline constexpr engine::Color kBlood{0.72f, 0.1f, 0.07f, 1.0f};     // accents, the chosen one
inline constexpr engine::Color kPanel{0.04f, 0.035f, 0.035f, 0.92f};  // panel backgrounds
inline constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.72f};      // behind popups
}  // namespace palette

// The typewriter face of titles and buttons, and the plain face of longer texts (both Cyrillic).
std::shared_ptr<const engine::Font> TypewriterFont();
std::shared_ptr<const engine::Font> PlainFont();

// Makes `object` a screen-sized canvas, drawn above lower sorting orders.
engine::Canvas* MenuCanvas(engine::GameObject& object, int sortingOrder);

// A rectangle placed by anchors: `anchor` is both the anchor point and the pivot.
engine::RectTransform& Box(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size);
// A rectangle filling its parent.
engine::RectTransform& Fill(const std::string& name, engine::Transform* parent);

// A plain image of one colour (panels, shades, bars).
engine::Image* Solid(engine::RectTransform& rect, engine::Color color);
// The darkened picture behind the menus: black towards the edges, a little light in the middle.
engine::Image* Vignette(engine::RectTransform& rect);
// The main menu's picture: the house on its hill at night (assets/ui/menu_backdrop.jpg, made with the
// story by tools/make-story.sh), shaded where the menu stands.
engine::Image* Backdrop(engine::RectTransform& rect);
// A framed panel: dark fill with a thin light edge (nine-sliced).
engine::Image* Frame(engine::RectTransform& rect);

engine::Text* AddText(engine::RectTransform& rect, const std::string& text, int size,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                      engine::Color color = palette::kInk, std::shared_ptr<const engine::Font> font = nullptr);
// A text in both languages that follows language changes by itself.
engine::Text* AddLocalizedText(engine::RectTransform& rect, const game::LocalizatedText& text, int size,
                               engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft,
                               engine::Color color = palette::kInk, std::shared_ptr<const engine::Font> font = nullptr);

// Makes `rect` a covering panel for the keyboard and the pad: while it is the top one, the
// arrows or the d-pad move a red ring between its controls and Enter or A presses the one ringed.
engine::ModalScope* Modal(engine::RectTransform& rect);
// A button that Esc (or the pad's Start) presses too: the way back out of a panel.
void BackOnEscape(engine::Button* button);

// Makes a text follow language changes by itself, showing `words`.
void Follow(engine::Text* text, const game::LocalizatedText& words);

struct TextButtonParts {
  engine::Button* button = nullptr;
  engine::Image* background = nullptr;
  engine::Text* label = nullptr;
};
// A button that reads as a line of the menu: its label turns red under the pointer or focus.
TextButtonParts TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, int fontSize = 54,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
// The same with its words, kept in a label the controller applies.
TextButtonParts TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, const game::LocalizatedText& words, game::LocalizedLabel* label,
                           int fontSize = 54, engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);

// A row with a label on the left and an on/off switch on the right.
engine::Toggle* ToggleRow(const std::string& name, engine::Transform* parent, Vector2 position, float width,
                          const game::LocalizatedText& words, game::LocalizedLabel* label);
// A row with a label on the left and a slider on the right.
engine::Slider* SliderRow(const std::string& name, engine::Transform* parent, Vector2 position, float width,
                          const game::LocalizatedText& words, game::LocalizedLabel* label, float minValue,
                          float maxValue, bool wholeNumbers);

}  // namespace content::menu
