/*
 * Builds the whole in-level interface as a tree of objects in code and wires it to the controllers
 * that run it. BuildGameUi is the entry: it makes the canvas and the UIController, then calls one
 * builder per screen, and each builder creates its widgets and stores pointers to them in its
 * controller's fields. Art supplies the shared sprites and font. The order of calls matters,
 * because later siblings are drawn over earlier ones and some builders use widgets that an earlier
 * one made. BuildTutorialHints is a separate step that needs the finished interface.
 */
#include "content/GameUi.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/core/SceneManager.h"
#include "game/core/Enums.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/ModalScope.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/localization/TextLocalizationUpdate.h"
#include "game/services/AdsHelp.h"
#include "game/ui/EffectUIController.h"
#include "game/ui/FadeAnimation.h"
#include "game/ui/FadeImage.h"
#include "game/ui/FearWardPopup.h"
#include "game/ui/GameOverScreenUIController.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/InputPrompt.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/InventoryUIController.h"
#include "game/ui/NoteUIController.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PointersController.h"
#include "game/ui/Popups.h"
#include "game/ui/ScreenFader.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/ui/Subtitles.h"
#include "game/ui/TaskUIController.h"
#include "game/ui/TextValue.h"
#include "game/ui/UIController.h"
#include "game/ui/WinScreenUIController.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using game::LocalizatedText;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

namespace {

// --- Art ---

struct UiArt {
  // The transparent comparator lets Icon look up a string_view without first making a string of
  // it.
  std::map<std::string, SpritePtr, std::less<>> icons;
  SpritePtr paper, panel, round, wide, dot, white;
  std::vector<SpritePtr> blood;
  std::shared_ptr<const engine::Font> typewriter;

  // An unknown name gives the white sprite and not null, so callers can use the result unchecked;
  // a missing icon shows up as a plain square.
  SpritePtr Icon(std::string_view name) const {
    auto it = icons.find(name);
    return it == icons.end() ? white : it->second;
  }
};

// The pictures made by tools/make-ui-art.py. Without the assets folder the sprites still exist
// (named, as plain colour), so headless runs and tests see the same tree.
const UiArt& Art() {
  // Built on the first call and kept for the whole run, so every later interface shares the same
  // sprites and font.
  static const UiArt art = [] {
    UiArt a;
    a.white = engine::Sprite::Create("White", engine::Texture::Solid(4, 4, 255, 255, 255));
    const auto icons = engine::Texture::FromFile("ui/icons.png", 1024, 512);
#ifdef FIVELOCKS_ASSET_DIR
    // If the list cannot be opened the loop below does not run, the icon map stays empty and Icon
    // answers with white.
    std::ifstream manifest(std::filesystem::path(FIVELOCKS_ASSET_DIR) / "ui" / "icons.txt");
    std::string line;
    while (std::getline(manifest, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream in(line);
      std::string name;
      float x = 0, y = 0, w = 0, h = 0;
      // A line that lacks a name or one of the four numbers is skipped whole. Names are read up to
      // the first blank, so they cannot contain spaces.
      if (!(in >> name >> x >> y >> w >> h)) continue;
      // The manifest counts rows from the top, sprites from the bottom.
      const float bottom = static_cast<float>(icons->height) - (y + h);
      // In a sheet 512 pixels high, an icon listed at y = 0 with a height of 128 gets its bottom
      // edge at 512 - 128 = 384. A name listed twice keeps the later picture.
      a.icons[name] = engine::Sprite::Create(name, icons, engine::Rect::FromPositionSize({x, bottom}, {w, h}));
    }
#endif
    a.paper = engine::Sprite::Create("Paper", engine::Texture::FromFile("ui/paper.png", 320, 400));
    // The border of 28 marks the corners that keep their size when the panel is stretched; Picture
    // sees a border that is not zero and switches the image to sliced drawing.
    a.panel = engine::Sprite::Create("Panel", engine::Texture::FromFile("ui/panel.png", 96, 96), {}, {0.5f, 0.5f},
                                     engine::Vector4(28.0f));
    a.round = engine::Sprite::Create("RoundButton", engine::Texture::FromFile("ui/button_round.png", 160, 160));
    a.wide = engine::Sprite::Create("WideButton", engine::Texture::FromFile("ui/button_wide.png", 160, 80), {},
                                    {0.5f, 0.5f}, engine::Vector4(30.0f));
    a.dot = engine::Sprite::Create("Dot", engine::Texture::FromFile("ui/dot.png", 48, 48));
    const auto blood = engine::Texture::FromFile("ui/blood.png", 320, 1440);
    // Eight frames of 180 stacked in 1440 pixels, the first at the top. As sprites count from the
    // bottom, frame 0 starts at 180 * 7 = 1260 and frame 7 at 0.
    for (int f = 0; f < 8; ++f)
      a.blood.push_back(engine::Sprite::Create("Blood" + std::to_string(f), blood,
                                               engine::Rect::FromPositionSize({0.0f, 180.0f * static_cast<float>(7 - f)}, {320.0f, 180.0f})));
    a.typewriter = engine::Font::Create("GNU Typewriter", "fonts/GNUTypewriter.ttf");
    return a;
  }();
  return art;
}

// Dark text for paper sheets, pale text for dark panels and the bare screen; the third colour
// serves the badges and the death title.
constexpr Color kInk{0.16f, 0.12f, 0.09f, 1.0f};
constexpr Color kPale{0.93f, 0.89f, 0.8f, 1.0f};
constexpr Color kBlood{0.62f, 0.06f, 0.05f, 1.0f};

// --- Building blocks ---

RectTransform& Widget(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  // One value sets both anchor and pivot, so `position` is the distance between matching corners:
  // anchor {1, 1} with {-60, -50} puts the widget's top right corner 60 units left of the parent's
  // and 50 below it. A caller that changes the pivot afterwards keeps the same anchoredPosition,
  // and so moves the widget.
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

// Covers the parent entirely. Callers then set a negative sizeDelta as a margin, split between
// both sides: {-60, -30} leaves 30 units free left and right and 15 above and below.
RectTransform& Fill(const std::string& name, engine::Transform* parent) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Stretch();
  rect.sizeDelta = {0.0f, 0.0f};
  return rect;
}

// Touches pass through a picture unless `hits` is set, so icons and labels lying on a button do
// not take its presses. The sprite may be null when a controller supplies it later.
engine::Image* Picture(RectTransform& rect, SpritePtr sprite, Color color = Color::White(), bool hits = false) {
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = hits;
  if (image->sprite && image->sprite->border != engine::Vector4(0.0f)) image->type = engine::ImageType::Sliced;
  return image;
}

// Callers name only the fields that differ from these defaults. Designated initialisers must
// follow the order of declaration, so reordering the fields breaks the calls that set several.
struct TextStyle {
  int size = 32;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  Color color = kPale;
  bool typewriter = false;
};

// A text filling `rect`; a localized one follows every language change.
engine::Text* Words(RectTransform& rect, const LocalizatedText& text, TextStyle style = {}) {
  // The words of the current language are put in at once, so the label is right before any
  // language change happens.
  auto* label = rect.gameObject().AddComponent<engine::Text>();
  label->fontSize = style.size;
  label->alignment = style.alignment;
  label->color = style.color;
  if (style.typewriter) label->font = Art().typewriter;
  label->text = text.ToString();
  // An empty text gets no follower. Such labels (a note's page, a count, the help popup) are
  // filled in elsewhere, and a follower would only have empty words to offer them.
  if (!text._textEn.empty() || !text._textRu.empty()) {
    auto* follow = rect.gameObject().AddComponent<game::TextLocalizationUpdate>();
    follow->_text = text;
  }
  return label;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const LocalizatedText& text, TextStyle style = {}) {
  return Words(Widget(name, parent, anchor, position, size), text, style);
}

// A round button with an icon, optionally with the key that presses it beneath.
// `action`: the one-frame input axis (action key or pad button) that also presses it; with
// `prompt` the key is written under the button for the device in hand.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           float size, std::string_view icon, const char* action = nullptr, bool prompt = true) {
  RectTransform& rect = Widget(name, parent, anchor, position, {size, size});
  Picture(rect, Art().round, Color::White(), true);
  auto* button = rect.gameObject().AddComponent<engine::Button>();
  if (action) button->actionAxis = action;
  // The icon takes 62 percent of the face, about 130 units on a button of 210. It does not take
  // touches itself, so a press on it reaches the round face.
  RectTransform& glyph = Widget("Icon", &rect.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {size * 0.62f, size * 0.62f});
  glyph.pivot = {0.5f, 0.5f};
  Picture(glyph, Art().Icon(icon));
  // Close and back buttons pass an action with `prompt` off: the key works, but nothing is written
  // beneath them.
  if (action && prompt) {
    RectTransform& key = Widget("Prompt", &rect.transform(), {0.5f, 0.0f}, {0.0f, -8.0f}, {size * 2.0f, 40.0f});
    // Hanging the key by its top edge from the button's bottom edge keeps it 8 units below the
    // face, whatever the button's size.
    key.pivot = {0.5f, 1.0f};
    auto* text = Words(key, {}, {.size = 26, .color = kPale});
    auto* keyPrompt = key.gameObject().AddComponent<game::InputPrompt>();
    keyPrompt->_text = text;
    keyPrompt->_action = action;
  }
  return button;
}

// A wide labelled button on a sliced face.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                           Vector2 size, const LocalizatedText& text, std::string_view icon = {},
                           const char* action = nullptr) {
  // Makes the icon before the label, so on a button with an icon child 0 is the icon. The fear
  // ward popup and the death screen rely on this when they call GetChild(0); without an icon,
  // child 0 is the label.
  RectTransform& rect = Widget(name, parent, anchor, position, size);
  Picture(rect, Art().wide, Color::White(), true);
  auto* button = rect.gameObject().AddComponent<engine::Button>();
  if (action) button->actionAxis = action;
  const float iconSize = size.y * 0.6f;
  if (!icon.empty()) {
    RectTransform& glyph = Widget("Icon", &rect.transform(), {0.0f, 0.5f}, {size.y * 0.3f, 0.0f}, {iconSize, iconSize});
    glyph.pivot = {0.0f, 0.5f};
    Picture(glyph, Art().Icon(icon));
  }
  RectTransform& label = Fill("Label", &rect.transform());
  if (!icon.empty()) {
    // On a button 100 high the icon is 60, so the label moves 30 to the right and loses 72 of its
    // width. Its text then centres beside the icon and not on the middle of the button.
    label.anchoredPosition = {iconSize * 0.5f, 0.0f};
    label.sizeDelta = {-iconSize * 1.2f, 0.0f};
  }
  Words(label, text, {.size = 34});
  return button;
}

// A pulse on a trigger: the widget grows and settles in a third of a second (in real time).
engine::Animator* Pulse(GameObject* go, const char* trigger, const char* otherTrigger = nullptr, float grow = 1.4f) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddTrigger(trigger);
  if (otherTrigger) c->AddTrigger(otherTrigger);
  auto pulse = std::make_shared<engine::AnimationClip>(std::string(trigger) + "Pulse", 0.3f);
  // The empty path stands for the object that carries the animator. The scale jumps to `grow` at
  // time 0 and runs back to 1 over the 0.3 seconds, so the widget should have a normal scale of 1.
  pulse->AddScaleKey("", 0.0f, {grow, grow, 1.0f});
  pulse->AddScaleKey("", 0.3f, {1.0f, 1.0f, 1.0f});
  c->AddState("Idle");
  c->AddState("Pulse", pulse);
  c->AddAnyStateTransition("Pulse").If(trigger);
  auto* animator = go->AddComponent<engine::Animator>(std::move(c));
  // Unscaled time lets the pulse play to its end even when the game's own time is slowed or
  // stopped.
  animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  return animator;
}

// A covering panel: the whole screen darkened (it takes the touches meant for what is below),
// and its content centred on it.
// It is a modal scope: the arrow keys and the d-pad move a gold ring between its buttons.
RectTransform& Backdrop(const std::string& name, engine::Transform* parent, float darkness = 0.72f) {
  RectTransform& rect = Fill(name, parent);
  // Even at a low darkness this picture takes touches, so the buttons of the game below cannot be
  // pressed through an open panel.
  Picture(rect, Art().white, Color{0.0f, 0.0f, 0.0f, darkness}, true);
  auto* scope = rect.gameObject().AddComponent<engine::ModalScope>();
  // The ring is made before any content, so it is the backdrop's first child and the panel's sheet
  // is drawn over it. Code that counts a backdrop's children must allow for it.
  RectTransform& ring = RectTransform::Create("FocusRing", &rect.transform());
  auto* image = Picture(ring, Art().wide, Color{1.0f, 0.78f, 0.35f, 1.0f});
  // With the centre left out, only the border of the sliced button face is drawn, which makes a
  // frame. That works because the wide sprite has a border.
  image->fillCenter = false;
  ring.gameObject().SetActive(false);
  scope->focusRing = engine::Ref<RectTransform>(&ring);
  return rect;
}

// The object that holds a panel's controller stays active for the whole level (its routines and
// first update must run while the panel is hidden); the panel itself is its child.
RectTransform& Holder(const std::string& name, engine::Transform* parent) { return Fill(name, parent); }

// A centred sheet for a backdrop. Paper sheets go with the dark ink colour and panel sheets with
// the pale one, so the text colour has to be chosen along with `paper`.
RectTransform& Sheet(const std::string& name, engine::Transform* parent, Vector2 size, bool paper) {
  RectTransform& rect = Widget(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  rect.pivot = {0.5f, 0.5f};
  Picture(rect, paper ? Art().paper : Art().panel, Color::White(), true);
  return rect;
}

// --- The HUD ---

// A strip across the top of the screen, `top` below its edge and `height` tall, kept 450 units from
// either side: clear of the noise indicator and of the journal and options buttons at every shape.
RectTransform& TopBand(const std::string& name, engine::Transform* parent, float top, float height) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  // Stretched between the side anchors, so this is a difference from the parent's width: on a
  // canvas 1920 units wide the band is 1920 - 900 = 1020 wide, centred.
  rect.sizeDelta = {-900.0f, height};
  rect.anchoredPosition = {0.0f, -top};
  return rect;
}

// Builds the HUD and fills in the fields of its controller. It runs before the other builders,
// because the journal badge and the fear ward popup attach to buttons made here. The controller
// sits on the screen object itself, with no holder around it.
void BuildGameScreen(GameUiParts& parts, engine::Transform* canvas) {
  RectTransform& screenRect = Fill("GameScreen", canvas);
  GameObject* screenObject = &screenRect.gameObject();
  auto* s = screenObject->AddComponent<game::GameScreenUIController>();
  parts.screen = s;
  engine::Transform* screen = &screenObject->transform();
  const UiArt& art = Art();

  // The look pad covers the right half; widgets drawn after it sit on top of it.
  RectTransform& pad = Widget("LookPad", screen, {1.0f, 0.0f}, {0.0f, 0.0f}, {960.0f, 1080.0f});
  // Fully transparent but still a touch target: the picture is there to catch the drags and not to
  // be seen.
  Picture(pad, art.white, Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
  pad.gameObject().AddComponent<engine::LookPad>();
  // The same object goes to the caller and to the screen controller. Its name matters too, since
  // BuildTutorialHints finds it as "LookPad".
  parts.lookPad = &pad.gameObject();
  s->_rotateControle = &pad.gameObject();

  // Its top edge is at 80 + 320 = 400 and so is its right edge; the walking hint and the left
  // limit of the captions are measured from there. BuildTutorialHints finds it by this name.
  RectTransform& stick = Widget("MoveStick", screen, {0.0f, 0.0f}, {80.0f, 80.0f}, {320.0f, 320.0f});
  Picture(stick, art.round, Color{1.0f, 1.0f, 1.0f, 0.55f}, true);
  auto* joystick = stick.gameObject().AddComponent<engine::Joystick>();
  RectTransform& handle = Widget("MoveStickHandle", &stick.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
  handle.pivot = {0.5f, 0.5f};
  Picture(handle, art.round, Color{1.0f, 1.0f, 1.0f, 0.9f});
  joystick->SetHandle(&handle);
  s->_moveControle = &stick.gameObject();

  // The pictures carry the names of what they mean: the state dump and tests read them.
  auto named = [&](std::string_view icon, std::string name) {
    // Shares the texture and area of the icon and changes only the name. When the art is missing
    // the icons all fall back to white, yet the names still tell them apart.
    const SpritePtr& base = art.Icon(icon);
    return engine::Sprite::Create(std::move(name), base->texture, base->rect, base->pivot, base->border);
  };
  s->_pickUpBtnImg = named("pickup", "PickUp");
  s->_actionBtnImg = named("use", "Use");
  s->_hideBtnImg = named("hide", "Hide");
  s->_unHideBtnImg = named("leave", "Leave");
  // Mind the crossing: the picture for enabling shows the unlit lamp and the one for disabling the
  // lit lamp. The button below starts with the unlit icon.
  s->_lampEnableImg = named("lamp_off", "LampOff");
  s->_lampDisableImg = named("lamp_on", "LampOn");
  s->_interactButton = IconButton("InteractButton", screen, {1.0f, 0.0f}, {-150.0f, 330.0f}, 210.0f, "use", "Interact");
  // Spans 420 to 570 units from the right edge, and kCaptionRight is set just beyond that. Moving
  // or widening this button means checking the captions and the lamp hint.
  s->_lampButton = IconButton("LampButton", screen, {1.0f, 0.0f}, {-420.0f, 150.0f}, 150.0f, "lamp_off", "Lamp");
  s->_lampButton->gameObject().SetActive(false);

  s->fearWardButton = IconButton("FearWardButton", screen, {1.0f, 0.0f}, {-150.0f, 640.0f}, 150.0f, "fear_ward", "FearWard");
  // The shield's own picture is dimmed while the ward is spent: the round face keeps its look.
  RectTransform& count = Widget("FearWardCount", &s->fearWardButton->transform(), {1.0f, 1.0f}, {6.0f, 6.0f}, {64.0f, 64.0f});
  // The count is a child of the ward button, hung on its top right corner, so it moves and hides
  // with the button. Its number starts empty.
  Picture(count, art.round, Color{0.45f, 0.05f, 0.05f, 1.0f});
  s->fearWardCount = Words(Fill("FearWardCountText", &count.transform()), {}, {.size = 34});
  // Returned through the parts because its popup does not exist yet; BuildFearWardPopup later
  // subscribes to its click. It has no action key, so it answers to pointer and focus only.
  parts.fearWardRefill = IconButton("FearWardRefill", &s->fearWardButton->transform(), {0.0f, 1.0f}, {-10.0f, 6.0f}, 60.0f, "star");

  s->_openTaskMangerButton = IconButton("JournalButton", screen, {1.0f, 1.0f}, {-250.0f, -50.0f}, 120.0f, "journal", "Journal");
  s->_optionsButton = IconButton("OptionsButton", screen, {1.0f, 1.0f}, {-60.0f, -50.0f}, 120.0f, "options", "Options");

  RectTransform& noise = Widget("NoiseIndicator", screen, {0.0f, 1.0f}, {60.0f, -60.0f}, {100.0f, 100.0f});
  // The pivot moves to the middle so that the pulse swells evenly on all sides. The position has
  // to follow: 60 units of margin plus half of the 100 unit size makes 110, which leaves the
  // picture where it was.
  noise.pivot = {0.5f, 0.5f};
  noise.anchoredPosition = {110.0f, -110.0f};
  Picture(noise, art.Icon("noise"), Color{0.9f, 0.25f, 0.2f, 0.45f});
  s->_noizeIndicator = Pulse(&noise.gameObject(), "Noize", nullptr, 1.7f);

  RectTransform& dot = Widget("UIDot", screen, {0.5f, 0.5f}, {0.0f, 0.0f}, {18.0f, 18.0f});
  dot.pivot = {0.5f, 0.5f};
  Picture(dot, art.dot, Color{1.0f, 1.0f, 1.0f, 0.85f});
  s->_uiDot = Pulse(&dot.gameObject(), "Increasing", "Decreasing", 2.2f);

  RectTransform& necessary = Widget("Necessary", screen, {0.5f, 0.5f}, {0.0f, 115.0f}, {140.0f, 140.0f});
  necessary.pivot = {0.5f, 0.5f};
  // No sprite yet: the animation controller added next works on this image.
  Picture(necessary, nullptr);
  s->_necessary = necessary.gameObject().AddComponent<game::SpriteAnimationController>();

  // The top band between the noise indicator and the journal and options buttons (their keys
  // written under them) holds the chapter's title and, under it, the help popup.
  RectTransform& help = TopBand("HelpPopup", screen, 205.0f, 150.0f);
  // The band starts 205 units down, just under the message, which runs from 60 to 60 + 140 = 200,
  // so the two can be shown together.
  Picture(help, art.panel);
  RectTransform& helpText = Fill("HelpText", &help.transform());
  helpText.sizeDelta = {-60.0f, -30.0f};
  s->_helpPopup = &help.gameObject();
  s->_popupText = Words(helpText, {}, {.size = 32});
  help.gameObject().SetActive(false);

  // Two lines for a long title at 4:3.
  RectTransform& message = TopBand("Message", screen, 60.0f, 140.0f);
  s->_massageText = Words(message, {}, {.size = 56, .color = kPale, .typewriter = true});
  // Sits on the same object as the title's text, so the fade and the text go together.
  message.gameObject().AddComponent<game::FadeImage>();

  // Makes one saving indicator and returns its text. Both indicators stand in the same place, so
  // they are meant to be shown one at a time.
  auto saving = [&](const char* name, const LocalizatedText& text) {
    // Above the captions, clear of the lamp button.
    RectTransform& rect = Widget(name, screen, {0.5f, 0.0f}, {30.0f, 310.0f}, {700.0f, 60.0f});
    rect.pivot = {0.5f, 0.0f};
    auto* t = Words(rect, text, {.size = 30});
    RectTransform& icon = Widget("Icon", &rect.transform(), {0.0f, 0.5f}, {-10.0f, 0.0f}, {54.0f, 54.0f});
    // The icon's right edge is tied to the text box's left edge, so it stands outside the box and
    // takes no room from the words.
    icon.pivot = {1.0f, 0.5f};
    Picture(icon, art.Icon("save"), Color{1.0f, 1.0f, 1.0f, 0.8f});
    // The disk blinks while the indicator is up.
    icon.gameObject().AddComponent<game::FadeAnimation>();
    return t;
  };
  s->_saveIndecator = saving("SaveIndicator", LocalizatedText("Сохранение…", "Saving…"));
  s->_saveGhostIndecator = saving("SaveGhostIndicator", LocalizatedText("Режим призрака: прогресс не сохраняется",
                                                                         "Ghost mode: progress is not saved"));
  s->noEnemyText = Label("NoEnemyText", screen, {0.5f, 0.5f}, {0.0f, -120.0f}, {800.0f, 70.0f},
                         LocalizatedText("Здесь пока некого отпугивать", "There is no one to ward off yet"),
                         {.size = 38, .color = kPale});
  s->noEnemyText->gameObject().SetActive(false);
  // Here the screen to show and hide is the controller's own object, unlike the panels below,
  // whose controllers sit on a holder that stays active.
  s->_screen = screenObject;
}

// Builds the item strip and the item viewer. The strip goes straight under the canvas and the
// viewer under the panels, which is why the panels object has to exist first; BuildGameUi then
// moves the strip beneath the panels.
void BuildInventory(game::UIController& ui, engine::Transform* canvas, engine::Transform* panels) {
  RectTransform& strip = Widget("Inventory", canvas, {0.5f, 0.0f}, {0.0f, 40.0f}, {1000.0f, 130.0f});
  strip.pivot = {0.5f, 0.0f};
  // Every child of the strip is given a place in the row. The key prompt and the badge template
  // are therefore children of the canvas and not of the strip.
  strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>()->spacing = 16.0f;
  auto* inventory = strip.gameObject().AddComponent<game::InventoryUIController>();
  inventory->_screen = &strip.gameObject();
  inventory->_inventoryItemsParent = &strip.gameObject();
  // Under the strip, the key that opens its newest item.
  RectTransform& keyPrompt = Widget("InventoryPrompt", canvas, {0.5f, 0.0f}, {0.0f, 4.0f}, {300.0f, 34.0f});
  keyPrompt.pivot = {0.5f, 0.0f};
  auto* promptText = Words(keyPrompt, {}, {.size = 24, .color = kPale});
  auto* itemsPrompt = keyPrompt.gameObject().AddComponent<game::InputPrompt>();
  itemsPrompt->_text = promptText;
  itemsPrompt->_action = game::InventoryUIController::kItemsAction;
  // The prompt is 34 high and starts 4 units up, so it ends at 38, just below the strip at 40. It
  // stays hidden until there is a reason to show it.
  keyPrompt.gameObject().SetActive(false);
  inventory->_keyPrompt = &keyPrompt.gameObject();
  // The badge of a whole code note waits hidden beside the strip; each slot copies it.
  RectTransform& badgeTemplate = Widget("Badge", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
  badgeTemplate.pivot = {0.5f, 0.5f};
  Picture(badgeTemplate, Art().Icon("badge"), kBlood);
  badgeTemplate.gameObject().SetActive(false);
  // The slot factory below outlives this function, so it captures a copy of this reference and not
  // the local variable.
  engine::Ref<GameObject> badge(&badgeTemplate.gameObject());
  // A list with one factory in place of a stored prefab. Each call builds a fresh slot without a
  // parent, so whoever calls it must put the slot under the strip.
  inventory->_inventoryItemPrefabs = {[badge] {
    RectTransform& slot = RectTransform::Create("InventorySlot");
    slot.sizeDelta = {120.0f, 120.0f};
    Picture(slot, Art().round, Color{1.0f, 1.0f, 1.0f, 0.9f}, true);
    slot.gameObject().AddComponent<engine::Button>();
    RectTransform& icon = Widget("Icon", &slot.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 84.0f});
    icon.pivot = {0.5f, 0.5f};
    Picture(icon, Art().Icon("check"));
    // Items without an icon show their own model here.
    RectTransform& model = Widget("Model", &slot.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {96.0f, 96.0f});
    model.pivot = {0.5f, 0.5f};
    model.gameObject().AddComponent<engine::ModelView>();
    // Off by default, as the slot starts with its icon; the names "Icon" and "Model" tell the two
    // apart.
    model.gameObject().SetActive(false);
    slot.gameObject().AddComponent<game::InventoryItem>()->_notification = badge;
    return &slot.gameObject();
  }};

  // The item viewer.
  RectTransform& viewer0 = Holder("ItemViewer", panels);
  RectTransform& view = Backdrop("ItemDescription", &viewer0.transform());
  RectTransform& sheet = Sheet("ItemDescriptionSheet", &view.transform(), {1300.0f, 720.0f}, false);
  RectTransform& model = Widget("ItemModel", &sheet.transform(), {0.0f, 0.5f}, {60.0f, 0.0f}, {520.0f, 520.0f});
  model.pivot = {0.0f, 0.5f};
  auto* modelView = model.gameObject().AddComponent<engine::ModelView>();
  RectTransform& text = Widget("ItemDescriptionText", &sheet.transform(), {1.0f, 0.5f}, {-60.0f, 0.0f}, {600.0f, 520.0f});
  text.pivot = {1.0f, 0.5f};
  auto* description = Words(text, {}, {.size = 38, .alignment = engine::TextAnchor::MiddleLeft, .typewriter = true});
  // The "Options" key closes this viewer as it does the other panels, and no prompt is drawn for
  // it.
  auto* close = IconButton("ItemDescriptionClose", &sheet.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, 100.0f, "close", "Options", false);
  GameObject* place = GameObject::Create("ItemModelPlace", &model.transform());
  auto* viewer = viewer0.gameObject().AddComponent<game::ItemDescriptionUIController>();
  viewer->_screen = &view.gameObject();
  viewer->_descriptionTxt = description;
  viewer->_cancelBtn = close;
  viewer->_gameObjectPlace = place;
  viewer->_modelView = modelView;
  // Hides the backdrop and not the holder: the viewer's controller lives on the holder and has to
  // stay active.
  view.gameObject().SetActive(false);
  // The viewer has no field of its own in the UIController; in this wiring it is reached through
  // the inventory.
  inventory->_itemDescriptionUIController = viewer;
  ui._inventoryUIController = inventory;
}

// Builds the journal. It takes the finished HUD as well, because the badge for new entries is
// placed on the HUD's journal button.
void BuildTaskList(game::UIController& ui, engine::Transform* panels, game::GameScreenUIController& screen) {
  RectTransform& holder = Holder("TaskManager", panels);
  RectTransform& back = Backdrop("TaskList", &holder.transform());
  RectTransform& sheet = Sheet("TaskListSheet", &back.transform(), {1000.0f, 860.0f}, true);
  Label("TaskListTitle", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {800.0f, 90.0f},
        LocalizatedText("Дневник", "Journal"), {.size = 60, .color = kInk, .typewriter = true});
  RectTransform& lines = Widget("TaskLines", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -160.0f}, {820.0f, 520.0f});
  auto* layout = lines.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  // Lines are 96 high, so four of them with gaps of 14 take 4 * 96 + 3 * 14 = 426 of the 520 units
  // kept for them.
  layout->spacing = 14.0f;
  auto* tasks = holder.gameObject().AddComponent<game::TaskUIController>();
  tasks->_screen = &back.gameObject();
  tasks->_taskManager = &sheet.gameObject();
  tasks->_questTextParent = &lines.gameObject();
  // A factory like the one for inventory slots: each call returns a new empty line with no parent,
  // and _questTextParent is the column meant for it.
  tasks->_questTextPrefab = [] {
    RectTransform& line = RectTransform::Create("TaskLine");
    line.sizeDelta = {820.0f, 96.0f};
    Words(line, {}, {.size = 36, .alignment = engine::TextAnchor::UpperLeft, .color = kInk, .typewriter = true});
    return &line.gameObject();
  };
  // The badge of new lines sits on the HUD's journal button.
  if (auto* journal = screen._openTaskMangerButton.get()) {
    // Needs the button that BuildGameScreen made. Without one the badge is left out and
    // _notification stays unset.
    RectTransform& badge = Widget("JournalBadge", &journal->transform(), {1.0f, 1.0f}, {0.0f, 0.0f}, {48.0f, 48.0f});
    Picture(badge, Art().Icon("badge"), kBlood);
    tasks->_notification = &badge.gameObject();
  }
  tasks->_backButton = IconButton("TaskListBack", &sheet.transform(), {0.0f, 0.0f}, {-30.0f, -30.0f}, 120.0f, "back", "Options", false);
  tasks->_secondSightButton = IconButton("HintButton", &sheet.transform(), {1.0f, 0.0f}, {30.0f, -30.0f}, 150.0f, "hint");
  // Both languages get the same picture, because the icon has no words in it; the pair of
  // arguments is what LocalizatedSprite asks for.
  tasks->_secondSightLocalizated = game::LocalizatedSprite(Art().Icon("hint"), Art().Icon("hint"));
  tasks->_secondSightLocalizatedDeactivated = game::LocalizatedSprite(Art().Icon("hint_used"), Art().Icon("hint_used"));
  RectTransform& tip = Widget("HintTip", &sheet.transform(), {1.0f, 0.0f}, {-150.0f, 110.0f}, {520.0f, 110.0f});
  tip.pivot = {1.0f, 0.0f};
  Picture(tip, Art().panel);
  Words(Fill("HintTipText", &tip.transform()),
        LocalizatedText("Глаз покажет, что искать дальше", "The eye shows what to look for next"), {.size = 28});
  tasks->_help = tip.gameObject().AddComponent<game::AdsHelp>();
  // The help component sits on the tip itself, so hiding the tip makes that component's object
  // inactive as well.
  tip.gameObject().SetActive(false);
  tasks->Noadstext = Label("NoAdsText", &sheet.transform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {700.0f, 50.0f}, {},
                           {.size = 24, .color = kInk});
  ui._taskUIController = tasks;
}

// Builds the note reader and the book reader in the same way: a holder with the controller, a
// hidden backdrop inside it, and empty texts that the controller fills when something is opened.
void BuildReaders(game::UIController& ui, engine::Transform* panels) {
  RectTransform& noteHolder = Holder("NoteReader", panels);
  RectTransform& note = Backdrop("Note", &noteHolder.transform());
  RectTransform& sheet = Sheet("NoteSheet", &note.transform(), {820.0f, 960.0f}, true);
  RectTransform& words = Fill("NoteText", &sheet.transform());
  // Leaves 60 units of paper free at each side and 70 above and below the writing.
  words.sizeDelta = {-120.0f, -140.0f};
  auto* reader = noteHolder.gameObject().AddComponent<game::NoteUIController>();
  reader->text = Words(words, {}, {.size = 40, .alignment = engine::TextAnchor::UpperLeft, .color = kInk, .typewriter = true});
  reader->exitButton = IconButton("NoteClose", &sheet.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, 110.0f, "close", "Options", false);
  reader->screen = &note.gameObject();
  note.gameObject().SetActive(false);
  ui._noteUIController = reader;

  RectTransform& bookHolder = Holder("BookReader", panels);
  RectTransform& book = Backdrop("Book", &bookHolder.transform());
  RectTransform& spread = Widget("BookSpread", &book.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {1500.0f, 900.0f});
  spread.pivot = {0.5f, 0.5f};
  // Makes one page of the spread and returns its text. At 740 wide and centred 372 to either side,
  // the two pages leave a gap of 744 - 740 = 4 units between them.
  auto page = [&](const char* name, float x) {
    RectTransform& p = Widget(name, &spread.transform(), {0.5f, 0.5f}, {x, 0.0f}, {740.0f, 900.0f});
    p.pivot = {0.5f, 0.5f};
    Picture(p, Art().paper);
    RectTransform& t = Fill(std::string(name) + "Text", &p.transform());
    t.sizeDelta = {-100.0f, -120.0f};
    return Words(t, {}, {.size = 34, .alignment = engine::TextAnchor::UpperLeft, .color = kInk, .typewriter = true});
  };
  auto* books = bookHolder.gameObject().AddComponent<game::BookReadUIController>();
  books->_leftPage = page("BookLeftPage", -372.0f);
  books->_rightPage = page("BookRightPage", 372.0f);
  // Centred on the right page by the same 372 and made after the pages, so it is drawn over the
  // paper. Its top is at 80 + 320 = 400, and a long text on that page can run down behind it.
  RectTransform& picture = Widget("BookPicture", &spread.transform(), {0.5f, 0.0f}, {372.0f, 80.0f}, {420.0f, 320.0f});
  picture.pivot = {0.5f, 0.0f};
  books->_picture = Picture(picture, nullptr);
  // Pictures of any shape fit into the 420 by 320 frame without being stretched.
  books->_picture->preserveAspect = true;
  // Of the two ways out only this one carries the "Options" key, so one press sets off one button.
  books->_backBtn1 = IconButton("BookBack", &spread.transform(), {0.0f, 0.0f}, {-20.0f, -30.0f}, 110.0f, "back", "Options", false);
  books->_backBtn2 = IconButton("BookClose", &spread.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, 110.0f, "close");
  books->_screen = &book.gameObject();
  book.gameObject().SetActive(false);
  ui._bookReadUIController = books;
}

// Builds the pause menu. The click sound comes in as an argument and is stored here, while the
// other controllers get theirs at the end of BuildGameUi.
void BuildPause(game::UIController& ui, engine::Transform* panels, const std::shared_ptr<const engine::AudioClip>& click) {
  RectTransform& holder = Holder("PauseMenu", panels);
  RectTransform& back = Backdrop("PausePopup", &holder.transform());
  RectTransform& sheet = Sheet("PauseSheet", &back.transform(), {760.0f, 640.0f}, false);
  Label("PauseTitle", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {600.0f, 90.0f},
        LocalizatedText("Пауза", "Paused"), {.size = 60, .typewriter = true});
  auto* pause = holder.gameObject().AddComponent<game::PausePopup>();
  // Resume answers to the same "Options" axis as the HUD's options button, so the key that opens
  // the menu also leaves it.
  pause->_resumeButton = TextButton("PauseResume", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -180.0f}, {520.0f, 100.0f},
                                    LocalizatedText("Продолжить", "Resume"), "play", "Options");
  pause->_mainMenuButton = TextButton("PauseMainMenu", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -300.0f},
                                      {520.0f, 100.0f}, LocalizatedText("Главное меню", "Main menu"), "menu");
  RectTransform& toggle = Widget("SubtitlesToggle", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -430.0f}, {520.0f, 90.0f});
  Picture(toggle, Art().wide, Color::White(), true);
  auto* t = toggle.gameObject().AddComponent<engine::Toggle>();
  RectTransform& mark = Widget("Check", &toggle.transform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {60.0f, 60.0f});
  mark.pivot = {0.0f, 0.5f};
  // The toggle is given the check mark as its graphic, the part that shows its state; the button
  // face stays as it is.
  t->SetGraphic(Picture(mark, Art().Icon("check")));
  RectTransform& label = Fill("Label", &toggle.transform());
  // Shifts the caption 40 units right so that, still centred, it keeps clear of the check mark,
  // which ends at 24 + 60 = 84.
  label.anchoredPosition = {40.0f, 0.0f};
  Words(label, LocalizatedText("Субтитры", "Subtitles"), {.size = 34});
  pause->_subtitlesToggle = t;
  pause->_screen = &back.gameObject();
  pause->_buttonClick = click;
  ui._pausePopup = pause;
}

// Builds the popup for getting more wards. There is no holder here: the controller sits on the
// backdrop itself and is inactive until the popup is shown, so opening it has to come from
// outside, through `opener`.
void BuildFearWardPopup(engine::Button* opener, engine::Transform* panels) {
  RectTransform& back = Backdrop("FearWardPopup", panels);
  RectTransform& sheet = Sheet("FearWardSheet", &back.transform(), {760.0f, 600.0f}, false);
  Label("FearWardTitle", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -50.0f}, {640.0f, 80.0f},
        LocalizatedText("Обереги от страха", "Fear wards"), {.size = 52, .typewriter = true});
  RectTransform& icon = Widget("FearWardIcon", &sheet.transform(), {0.5f, 0.5f}, {-90.0f, 40.0f}, {150.0f, 150.0f});
  icon.pivot = {0.5f, 0.5f};
  Picture(icon, Art().Icon("fear_ward"));
  auto* count = Label("FearWardPopupCount", &sheet.transform(), {0.5f, 0.5f}, {90.0f, 40.0f}, {150.0f, 150.0f}, {},
                      {.size = 80});
  count->gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  count->gameObject().AddComponent<game::TextValue>()->text = count;
  auto* popup = back.gameObject().AddComponent<game::FearWardPopup>();
  popup->inGame = true;
  // Created without words: the label's text is handed to the popup below, which sets it.
  popup->fearwarpbutton = TextButton("FearWardGet", &sheet.transform(), {0.5f, 0.0f}, {0.0f, 150.0f}, {420.0f, 100.0f}, {}, "star");
  // Finds the button's label, the one text among its children; the icon carries only a picture.
  popup->hopeTextFree = popup->fearwarpbutton->GetComponentInChildren<engine::Text>(true);
  // Child 0 is the star icon, because TextButton makes the icon before the label. Dropping the
  // icon argument above would make this the label.
  popup->hopeImgAds = popup->fearwarpbutton->transform().GetChild(0) ? &popup->fearwarpbutton->transform().GetChild(0)->gameObject() : nullptr;
  popup->startText = Label("FearWardCountdown", &sheet.transform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {420.0f, 60.0f}, {},
                           {.size = 34});
  popup->_cancelBtn = IconButton("FearWardClose", &sheet.transform(), {1.0f, 1.0f}, {-16.0f, -16.0f}, 100.0f, "close", "Options", false);
  back.gameObject().SetActive(false);
  // With no refill button the popup is still built, but nothing here opens it.
  if (opener) opener->onClick.Subscribe([popup] { popup->ShowFearWardPopup(); }, popup);
}

// Builds the blood, the death panel, the win panel and the question before a new start. The order
// is the drawing order: the question is made last and so can lie over the other three.
void BuildEndScreens(game::UIController& ui, engine::Transform* panels) {
  // Blood runs down the whole screen before the panel comes.
  RectTransform& blood = Fill("DeathBlood", panels);  // under the death panel, over everything else
  Picture(blood, Art().blood.front());
  auto* bloodAnim = blood.gameObject().AddComponent<game::SpriteAnimationController>();
  // The frames come from Art in playing order, the top of the picture first; the image above
  // already holds the first of them.
  bloodAnim->Animations->push_back({"Blood", Art().blood, 8, 0.0f, false});
  blood.gameObject().SetActive(false);

  RectTransform& deathHolder = Holder("DeathScreen", panels);
  // Lighter than the usual 0.72, so the blood behind the panel stays visible.
  RectTransform& death = Backdrop("DeathPanel", &deathHolder.transform(), 0.45f);
  auto* over = deathHolder.gameObject().AddComponent<game::GameOverScreenUIController>();
  RectTransform& title = Widget("DeathTitle", &death.transform(), {0.5f, 0.5f}, {0.0f, 260.0f}, {1400.0f, 160.0f});
  title.pivot = {0.5f, 0.5f};
  Words(title, LocalizatedText("Вы мертвы", "You are dead"), {.size = 110, .color = kBlood, .typewriter = true});
  // The buttons stack from the top, so a panel without the restart-chapter button leaves no gap.
  RectTransform& deathButtons = Widget("DeathButtons", &death.transform(), {0.5f, 0.5f}, {0.0f, 95.0f}, {620.0f, 390.0f});
  deathButtons.pivot = {0.5f, 1.0f};
  // Three buttons of 110 with two gaps of 30 fill 330 + 60 = 390, the exact height of the box. The
  // stack places the buttons, so the positions passed to TextButton below do not decide where they
  // end up.
  auto* deathStack = deathButtons.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  deathStack->spacing = 30.0f;
  over->_restartGameButton = TextButton("RestartGameButton", &deathButtons.transform(), {0.5f, 0.5f}, {0.0f, 40.0f},
                                        {620.0f, 110.0f}, LocalizatedText("Начать заново", "Start over"), "restart");
  over->_restartChapterButtonStump = TextButton("RestartChapterButton", &deathButtons.transform(), {0.5f, 0.5f},
                                                {0.0f, -100.0f}, {620.0f, 110.0f},
                                                LocalizatedText("Повторить главу", "Retry the chapter"), "restart_chapter");
  // The look of the restart-chapter button: its icon; the glow (its first child) only when ready.
  engine::Transform* chapterIcon = over->_restartChapterButtonStump->transform().GetChild(0);
  // This field is the image of the icon and not the button; the button itself is in
  // _restartChapterButtonStump. The icon is child 0 because the button was given one.
  over->_restartChapterButton = chapterIcon ? chapterIcon->gameObject().GetComponent<engine::Image>() : nullptr;
  if (chapterIcon) {
    // Must stay the first child of the icon, since that is how the glow is told from anything else
    // put there.
    RectTransform& glow = Widget("Ready", chapterIcon, {0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f});
    glow.pivot = {0.5f, 0.5f};
    Picture(glow, Art().dot, Color{1.0f, 0.85f, 0.5f, 0.6f});
  }
  over->_restartChapterActive = game::LocalizatedSprite(Art().Icon("restart_chapter"), Art().Icon("restart_chapter"));
  over->_restartChapterDeactivate = game::LocalizatedSprite(Art().Icon("wait"), Art().Icon("wait"));
  // Its right edge lies 70 units beyond the button's and it is 60 wide, so it stands 10 units
  // clear of the button. As a child of the button it takes no place in the stack.
  RectTransform& waiting = Widget("RestartChapterWaiting", &over->_restartChapterButtonStump->transform(), {1.0f, 0.5f},
                                  {70.0f, 0.0f}, {60.0f, 60.0f});
  Picture(waiting, Art().Icon("wait"), Color{1.0f, 1.0f, 1.0f, 0.8f});
  over->_loadingGo = &waiting.gameObject();
  over->_backToMenuButton = TextButton("BackToMenuButton", &deathButtons.transform(), {0.5f, 0.5f}, {0.0f, -240.0f},
                                       {620.0f, 110.0f}, LocalizatedText("Главное меню", "Main menu"), "menu");
  // The blood lies outside the death panel, as an earlier sibling of its holder, so the controller
  // needs this pointer to play it.
  over->_bloodAnim = bloodAnim;
  over->_screen = &death.gameObject();
  ui._gameOverScreenUIController = over;

  RectTransform& winHolder = Holder("WinScreen", panels);
  RectTransform& winBack = Backdrop("WinPanel", &winHolder.transform(), 0.8f);
  auto* win = winHolder.gameObject().AddComponent<game::WinScreenUIController>();
  Label("WinTitle", &winBack.transform(), {0.5f, 0.5f}, {0.0f, 280.0f}, {1400.0f, 140.0f},
        LocalizatedText("Вы выбрались", "You escaped"), {.size = 100, .color = kPale, .typewriter = true});
  Label("WinSubtitle", &winBack.transform(), {0.5f, 0.5f}, {0.0f, 170.0f}, {1400.0f, 60.0f},
        LocalizatedText("Сыграть ещё раз на уровне:", "Play again on:"), {.size = 38});
  // Makes one button for a level of difficulty. At 420 wide and 460 apart the three leave gaps of
  // 40.
  auto level = [&](const char* name, float x, const LocalizatedText& text) {
    engine::Button* b = TextButton(name, &winBack.transform(), {0.5f, 0.5f}, {x, 0.0f}, {420.0f, 110.0f}, text);
    // The marker of the level just played comes first among the button's children.
    RectTransform& marker = Widget("Marker", &b->transform(), {0.5f, 0.0f}, {0.0f, -60.0f}, {56.0f, 56.0f});
    // These buttons have no icon, so the label would be child 0; the marker is moved in front of
    // it to take that place.
    marker.transform().SetSiblingIndex(0);
    Picture(marker, Art().Icon("star"), Color{1.0f, 0.8f, 0.3f, 1.0f});
    return b;
  };
  win->_restartNormalButton = level("RestartNormalButton", -460.0f, LocalizatedText("Обычный", "Normal"));
  win->_restartHardButton = level("RestartHardButton", 0.0f, LocalizatedText("Сложный", "Hard"));
  win->_restartInsaneButton = level("RestartInsaneButton", 460.0f, LocalizatedText("Безумный", "Insane"));
  // After the last lock the way back to the menu stays open (the game screen and its options are gone).
  engine::Button* toMenu = TextButton("WinMenuButton", &winBack.transform(), {0.5f, 0.5f}, {0.0f, -200.0f},
                                      {620.0f, 110.0f}, LocalizatedText("Главное меню", "Main menu"), "menu");
  // Subscribed here directly because the win controller is given no field for this button; a press
  // loads the main menu scene.
  toMenu->onClick.Subscribe([] { engine::SceneManager::LoadScene(game::NameOf(game::ScenesName::MainMenu)); }, win);
  win->_screen = &winBack.gameObject();
  ui._winScreenUIController = win;

  RectTransform& exitBack = Backdrop("ExitPopup", panels);
  RectTransform& sheet = Sheet("ExitSheet", &exitBack.transform(), {900.0f, 480.0f}, false);
  Label("ExitQuestion", &sheet.transform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {780.0f, 200.0f},
        LocalizatedText("Начать с первой главы? Пройденные главы будут забыты.",
                        "Start again from chapter one? The chapters you finished will be lost."),
        {.size = 38});
  // As with the ward popup, the controller is on the backdrop and is inactive while hidden, so
  // another object has to open it.
  auto* exit = exitBack.gameObject().AddComponent<game::ExitPopup>();
  exit->_yesBtn = TextButton("ExitYes", &sheet.transform(), {0.5f, 0.0f}, {-200.0f, 70.0f}, {340.0f, 100.0f},
                             LocalizatedText("Да", "Yes"), "check");
  // The "Options" key means no here, so pressing the usual key for closing a panel cannot wipe the
  // finished chapters.
  exit->_noBtn = TextButton("ExitNo", &sheet.transform(), {0.5f, 0.0f}, {200.0f, 70.0f}, {340.0f, 100.0f},
                            LocalizatedText("Нет", "No"), "close", "Options");
  exitBack.gameObject().SetActive(false);
  ui._exitPopup = exit;
}

// Where the captions go: above the inventory strip, between the movement stick (its right edge
// 400 units from the left) and the lamp button (570 units from the right), at every shape of
// window. Two lines of 32 hold the longest line at 4:3.
constexpr float kCaptionLeft = 430.0f, kCaptionRight = 600.0f, kCaptionBottom = 178.0f, kCaptionHeight = 92.0f;

// Builds the caption bar with an arrow at each end. The controller is on the holder and shows or
// hides the bar inside it; it is returned through the parts and not stored in the UIController.
void BuildSubtitles(GameUiParts& parts, engine::Transform* canvas) {
  RectTransform& holder = Holder("Subtitles", canvas);
  RectTransform& bar = RectTransform::Create("SubtitleBar", &holder.transform());
  bar.anchorMin = {0.0f, 0.0f};
  bar.anchorMax = {1.0f, 0.0f};
  bar.pivot = {0.5f, 0.0f};
  // On a canvas 1920 wide the bar is 1920 - 1030 = 890 units. The middle shifts by (430 - 600) / 2
  // = -85 to 875, so the bar runs from 430 to 1320, which is 600 short of the right edge.
  bar.sizeDelta = {-(kCaptionLeft + kCaptionRight), kCaptionHeight};
  bar.anchoredPosition = {(kCaptionLeft - kCaptionRight) * 0.5f, kCaptionBottom};
  Picture(bar, Art().white, Color{0.0f, 0.0f, 0.0f, 0.55f});
  auto* subtitles = holder.gameObject().AddComponent<game::SubtitleController>();
  RectTransform& text = Fill("SubtitleText", &bar.transform());
  // Leaves 80 units at each end, enough for an arrow of 70.
  text.sizeDelta = {-160.0f, 0.0f};
  subtitles->_text = Words(text, {}, {.size = 32});
  // The same number serves as anchor and pivot, so 0 sets the arrow flush with the left end of the
  // bar and 1 with the right end.
  auto arrow = [&](const char* name, float anchorX, std::string_view icon) {
    RectTransform& a = Widget(name, &bar.transform(), {anchorX, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f});
    a.pivot = {anchorX, 0.5f};
    Picture(a, Art().Icon(icon));
    return &a.gameObject();
  };
  subtitles->_leftArrow = arrow("SubtitleLeft", 0.0f, "left");
  subtitles->_rightArrow = arrow("SubtitleRight", 1.0f, "right");
  subtitles->_screen = &bar.gameObject();
  parts.subtitles = subtitles;
}

}  // namespace

// Adds the tutorial's hints to a finished interface and gives the tutorial the controls it
// watches. Call it after BuildGameUi: without a game screen it returns at once and leaves the
// tutorial's fields as they were.
void BuildTutorialHints(game::TutorialController& tutorial, game::UIController& ui) {
  game::GameScreenUIController* screen = ui._gameScreenUIController.get();
  if (!screen) return;
  // The hints are children of the game screen, so they disappear with it, and being added last
  // they are drawn over its buttons.
  engine::Transform* parent = &screen->transform();
  const UiArt& art = Art();
  // A hint is a small sheet beside what it is about, shown and hidden by the tutorial.
  auto hint = [&](const char* name, Vector2 anchor, Vector2 position, float width, const LocalizatedText& text) {
    RectTransform& rect = Widget(name, parent, anchor, position, {width, 120.0f});
    Picture(rect, art.panel);
    RectTransform& words = Fill(std::string(name) + "Text", &rect.transform());
    words.sizeDelta = {-50.0f, -24.0f};
    Words(words, text, {.size = 32});
    // Each hint starts hidden, and the tutorial gets a reference to the whole sheet, so switching
    // that one object shows or hides picture and words together.
    rect.gameObject().SetActive(false);
    return engine::Ref<GameObject>(&rect.gameObject());
  };
  // Placed at 430, 30 units above the top of the movement stick at 400.
  tutorial._helpJoystik = hint("HintMove", {0.0f, 0.0f}, {60.0f, 430.0f}, 640.0f,
                               LocalizatedText("Иди: джойстик слева или W A S D.", "Walk: the stick on the left, or W A S D."));
  tutorial._helpRotate = hint("HintLook", {1.0f, 0.5f}, {-300.0f, 140.0f}, 660.0f,
                              LocalizatedText("Осмотрись: веди пальцем справа или держи правую кнопку мыши.",
                                              "Look around: drag on the right, or hold the right mouse button."));
  tutorial._helpTask = hint("HintJournal", {1.0f, 1.0f}, {-120.0f, -190.0f}, 600.0f,
                            LocalizatedText("Твои задания — в дневнике.", "Your tasks are in the journal."));
  // Taking, using and hiding share one button, so their three hints share one place: 560 is 20
  // units above the button's top at 330 + 210 = 540. They are meant to be shown one at a time.
  tutorial._helpPickUp = hint("HintTake", {1.0f, 0.0f}, {-300.0f, 560.0f}, 600.0f,
                              LocalizatedText("Возьми это кнопкой с рукой.", "Take it with the hand button."));
  tutorial._helpInteract = hint("HintUse", {1.0f, 0.0f}, {-300.0f, 560.0f}, 600.0f,
                                LocalizatedText("Используй это кнопкой с рукой.", "Use it with the hand button."));
  tutorial._helpHide = hint("HintHide", {1.0f, 0.0f}, {-300.0f, 560.0f}, 640.0f,
                            LocalizatedText("Спрячься здесь: внутри он тебя не увидит.", "Hide here: inside, he cannot see you."));
  // The inventory strip ends at 40 + 130 = 170, so the hint stands 30 units above it.
  tutorial._helpItem = hint("HintItem", {0.5f, 0.0f}, {0.0f, 200.0f}, 820.0f,
                            LocalizatedText("Нажми на вещь в инвентаре, чтобы рассмотреть её.",
                                            "Tap a thing in the inventory to look at it closely."));
  // This hint and the ones for hiding and for code parts share a spot below the middle of the
  // screen, as they point at no single button.
  tutorial._helpNoize = hint("HintNoise", {0.5f, 0.5f}, {0.0f, -240.0f}, 860.0f,
                             LocalizatedText("Двери скрипят. Он слышит каждый твой звук.", "Doors creak. He hears every noise you make."));
  tutorial._helpOnHide = hint("HintHidden", {0.5f, 0.5f}, {0.0f, -240.0f}, 900.0f,
                              LocalizatedText("Не шевелись, пока шаги не стихнут. Та же кнопка — выйти.",
                                              "Keep still until his steps fade. The same button takes you out."));
  tutorial._helpLamp = hint("HintLamp", {1.0f, 0.0f}, {-300.0f, 330.0f}, 720.0f,
                            LocalizatedText("Кнопка лампы зажигает её. Рядом со статуями в темноте держи её зажжённой.",
                                            "The lamp button lights it. Near the statues, in the dark, keep it lit."));
  tutorial._helpCodePart = hint("HintCodePart", {0.5f, 0.5f}, {0.0f, -240.0f}, 900.0f,
                                LocalizatedText("Часть кода. Найди все три обрывка, и записка сложится.",
                                                "A part of the code. Find all three scraps and the note is whole."));
  tutorial._taskBtn = screen->_openTaskMangerButton;
  // Found by the names given in BuildGameScreen. If a name changes there, the search finds nothing
  // and the field is silently left unset.
  if (engine::Transform* stick = parent->Find("MoveStick"))
    tutorial._moveBtn = engine::Ref<engine::Joystick>(stick->gameObject().GetComponent<engine::Joystick>());
  if (engine::Transform* pad = parent->Find("LookPad"))
    tutorial._rotateBtn = engine::Ref<engine::LookPad>(pad->gameObject().GetComponent<engine::LookPad>());
  // Set by BuildInventory, one more reason to run this only after the whole interface is built.
  tutorial._inventoryUiController = ui._inventoryUIController;
}

// Creates everything in drawing order and returns the parts the level needs. The UIController goes
// on `hubObject` if there is one, otherwise on a new object outside the canvas.
GameUiParts BuildGameUi(GameObject* hubObject, bool freezeOnStart, std::shared_ptr<const engine::AudioClip> click) {
  GameUiParts parts;
  // The buttons' click; a silent one of its length where the sounds are not loaded.
  if (!click) click = engine::AudioClip::Silent("ui_click", 0.08f);
  GameObject* canvasObject = GameObject::Create("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  // Between following the width and the height: the layout keeps its proportions from 4:3 to 16:9.
  canvas->matchWidthOrHeight = 0.5f;
  RectTransform::Of(*canvasObject);
  engine::Transform* root = &canvasObject->transform();

  GameObject* hub = hubObject ? hubObject : GameObject::Create("UIController");
  parts.ui = hub->AddComponent<game::UIController>();
  parts.ui->_freezeOnStart = freezeOnStart;

  // First of the builders: its screen goes to the back of the canvas, and later steps use
  // parts.screen and parts.fearWardRefill.
  BuildGameScreen(parts, root);
  parts.ui->_gameScreenUIController = parts.screen;
  BuildSubtitles(parts, root);
  RectTransform& pointers = Fill("Pointers", root);
  parts.pointers = pointers.gameObject().AddComponent<game::PointersController>();
  parts.pointers->_canvas = canvas;
  // The marker template waits hidden under the controller; each marker is a copy of it.
  RectTransform& marker = Widget("Pointer", &pointers.transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, {90.0f, 90.0f});
  // Anchored to the canvas's bottom left corner with the pivot at its foot, so a position counted
  // from that corner is where the marker's lower tip stands.
  marker.pivot = {0.5f, 0.0f};
  Picture(marker, Art().Icon("hint"), Color{1.0f, 0.85f, 0.45f, 1.0f});
  marker.gameObject().SetActive(false);
  parts.pointers->_pointerPrefab = &marker.gameObject();

  RectTransform& panels = Fill("Panels", root);
  BuildInventory(*parts.ui, root, &panels.transform());
  // The strip sits under the panels that cover the game.
  if (auto* strip = parts.ui->_inventoryUIController.get()) {
    // The strip was made after the panels and would be drawn over them. Taking over the panels'
    // index, 3 say, pushes them to 4.
    strip->transform().SetSiblingIndex(panels.transform().GetSiblingIndex());
    // The index is read again because the strip's move has just changed it; the prompt lands
    // between the strip and the panels.
    if (GameObject* prompt = strip->_keyPrompt.get()) prompt->transform().SetSiblingIndex(panels.transform().GetSiblingIndex());
  }
  // From here on, each panel is drawn over the ones built before it. BuildTaskList needs the HUD's
  // journal button, and BuildFearWardPopup the refill button.
  BuildTaskList(*parts.ui, &panels.transform(), *parts.screen);
  BuildReaders(*parts.ui, &panels.transform());
  BuildPause(*parts.ui, &panels.transform(), click);
  BuildFearWardPopup(parts.fearWardRefill, &panels.transform());
  BuildEndScreens(*parts.ui, &panels.transform());

  parts.effects = hub->AddComponent<game::EffectUIController>();
  parts.ui->_effectUIController = parts.effects;
  // Made last under the canvas, so its black covers the HUD and the panels alike. The image starts
  // disabled, or the level would open on a black screen, and it does not take touches.
  RectTransform& fader = Fill("ScreenFader", root);
  auto* faderImage = Picture(fader, Art().white, Color::Black());
  faderImage->SetEnabled(false);
  fader.gameObject().AddComponent<game::FadeImage>();
  fader.gameObject().AddComponent<game::ScreenFader>();

  parts.screen->_buttonClick = click;
  game::UIController& ui = *parts.ui;
  // These pointers are used unchecked: each of the builders above must have stored its controller
  // in `ui` by now. A new panel with a click sound needs its line here.
  ui._taskUIController->_buttonClick = click;
  ui._bookReadUIController->_buttonClick = click;
  ui._gameOverScreenUIController->_buttonClick = click;
  ui._winScreenUIController->_buttonClick = click;
  return parts;
}

}  // namespace content
