/*
 * Builds the options panel: a shaded screen over the whole canvas, holding a framed panel with a
 * title, four tabbed pages and a row of buttons at the bottom. Controls made here are stored in
 * the fields of the component that works them: OptionsUIController on the root,
 * MoreOptionsUIController and OptionsTabs on the panel, ControlsUIController on the controls page.
 * Three pages stack their rows through `Page`, while the controls page counts its own offset.
 * Words follow the language in two ways: some labels are handed to a controller to apply, the
 * others update by themselves.
 */
#include "content/menu/MenuAssets.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/menu/ControlsUIController.h"
#include "game/ui/menu/MoreOptionsUIController.h"
#include "game/ui/menu/OptionsUIController.h"

namespace content::menu {

namespace {

using engine::TextAnchor;

// The width of a page; the panel adds 100 to it. A toggle or slider row takes 880 of it (1100 -
// 220), which leaves space for the value labels that stand past a slider's end.
constexpr float kRowWidth = 1100.0f;
// Eight rows fit a page: the first stands at -20, the eighth at -20 - 7 × 78 = -566, and a ninth
// would land at -644, beyond the page's height of 640.
constexpr float kRowStep = 78.0f;
// The controls page holds eleven lines and its reset button above the panel's back button.
constexpr float kBindingStep = 48.0f;

// A value shown at the slider's right end ("75%", "80°").
engine::Text* ValueLabel(engine::Slider* slider, const char* name) {
  // Anchor and pivot are both the middle of the right edge, so x = 110 puts the label's right edge
  // 110 units past the slider; being 100 wide, it begins 10 units clear of it.
  engine::RectTransform& rect = Box(name, &slider->transform(), {1.0f, 0.5f}, {110.0f, 0.0f}, {100.0f, 40.0f});
  engine::Text* text = AddText(rect, "", 30, TextAnchor::MiddleRight, palette::kDim);
  text->raycastTarget = false;
  return text;
}

// A page of rows, laid out from its top.
struct Page {
  // Must be set before the first row is added, since both methods make their row under it.
  engine::RectTransform* rect;
  float y = -20.0f;
  engine::Toggle* Toggle(const char* name, const game::LocalizatedText& w, game::LocalizedLabel* label = nullptr) {
    engine::Toggle* t = ToggleRow(name, &rect->transform(), {-60.0f, y}, kRowWidth - 220.0f, w, label);
    // With no label for a controller to apply, the text has to follow the language by itself. It
    // is found beside the toggle by name, for example "InvertLookToggleLabel", and used straight
    // away, so ToggleRow must keep making a text object of that name.
    if (!label)
      Follow(t->transform().parent()->Find(std::string(name) + "Label")->gameObject().GetComponent<engine::Text>(), w);
    y -= kRowStep;
    return t;
  }
  engine::Slider* Slider(const char* name, const game::LocalizatedText& w, float min, float max, bool whole,
                         game::LocalizedLabel* label = nullptr) {
    engine::Slider* s = SliderRow(name, &rect->transform(), {-60.0f, y}, kRowWidth - 220.0f, w, label, min, max, whole);
    // The same rule as in Toggle: SliderRow must name its text `name` + "Label".
    if (!label)
      Follow(s->transform().parent()->Find(std::string(name) + "Label")->gameObject().GetComponent<engine::Text>(), w);
    y -= kRowStep;
    return s;
  }
};

}  // namespace

game::OptionsUIController* BuildOptionsPanel(engine::Transform& canvas, const MenuSceneOptions& options) {
  engine::RectTransform& root = Fill("Options", &canvas);
  auto* controller = root.gameObject().AddComponent<game::OptionsUIController>();

  engine::RectTransform& screen = Fill("OptionsScreen", &root.transform());
  Solid(screen, palette::kShade);
  engine::ModalScope* scope = Modal(screen);
  // The controller sits on the root and `_screen` is a child of it, so hiding the screen does not
  // switch off the object that carries the controller.
  controller->_screen = &screen.gameObject();

  engine::RectTransform& panel = Box("OptionsPanel", &screen.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {kRowWidth + 100.0f, 960.0f});
  Frame(panel);
  auto* more = panel.gameObject().AddComponent<game::MoreOptionsUIController>();
  engine::RectTransform& title = Box("OptionsTitle", &panel.transform(), {0.5f, 1.0f}, {0.0f, -24.0f}, {900.0f, 90.0f});
  AddText(title, "", 72, TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  controller->_optionsLocalizated = {title.gameObject().GetComponent<engine::Text>(), words::Options()};

  // Tabs over four pages.
  auto* tabs = panel.gameObject().AddComponent<game::OptionsTabs>();
  const game::LocalizatedText tabWords[] = {words::GameTab(), words::SoundTab(), words::DisplayTab(), words::ControlsTab()};
  const char* tabNames[] = {"GameTab", "SoundTab", "DisplayTab", "ControlsTab"};
  const char* pageNames[] = {"GamePage", "SoundPage", "DisplayPage", "ControlsPage"};
  Page pages[4];
  for (int i = 0; i < 4; ++i) {
    // The tabs stand at x = -405, -135, 135 and 405: centred on the panel, 270 apart and 260 wide,
    // so 10 units lie between neighbours.
    auto tab = TextButton(tabNames[i], &panel.transform(), {0.5f, 1.0f}, {-405.0f + 270.0f * static_cast<float>(i), -124.0f},
                          {260.0f, 70.0f}, tabWords[i], nullptr, 42, TextAnchor::MiddleCenter);
    Follow(tab.label, tabWords[i]);
    // Tab i and page i are added in the same turn, so the two lists match by index. The arrays of
    // words, tab names and page names must keep one order too.
    tabs->_tabs.emplace_back(tab.button);
    // The page covers 210 to 850 units below the panel's top. The button row begins at 960 - 30 -
    // 80 = 850, so a taller page would run into it.
    engine::RectTransform& page = Box(pageNames[i], &panel.transform(), {0.5f, 1.0f}, {0.0f, -210.0f}, {kRowWidth, 640.0f});
    tabs->_pages.emplace_back(&page.gameObject());
    pages[i].rect = &page;
  }

  Page& game = pages[0];
  // Whole numbers from 0 to 1 leave the slider two positions, one for each language.
  engine::Slider* language = game.Slider("LanguageSlider", words::Language(), 0.0f, 1.0f, true, &controller->_languageLocalizated);
  controller->_languageVolume = language;
  // The ring starts on the first row of the first page.
  scope->firstSelected = language;
  engine::Text* name = ValueLabel(language, "LanguageName");
  // A language name needs more width than a number. Widening to 160 and moving x to 170 together
  // keep the text's left edge 10 units past the slider, as with the other value labels.
  name->rectTransform()->sizeDelta = {160.0f, 40.0f};
  name->rectTransform()->anchoredPosition = {170.0f, 0.0f};
  controller->_languageValue = {name, words::LanguageName()};
  controller->_sensitivityVolume = game.Slider("SensitivitySlider", words::Sensitivity(), 0.0f, 1.0f, false,
                                               &controller->_sensitivityLocalizated);
  more->_invertLook = game.Toggle("InvertLookToggle", words::InvertLook());
  more->_sprintToggle = game.Toggle("SprintToggle", words::ToggleSprint());
  more->_fieldOfView = game.Slider("FieldOfViewSlider", words::FieldOfView(), 60.0f, 100.0f, true);
  // The label is made under the slider's own transform, so the slider has to exist first.
  more->_fieldOfViewValue = ValueLabel(more->_fieldOfView.get(), "FieldOfViewValue");
  more->_headBob = game.Toggle("HeadBobToggle", words::HeadBob());
  more->_subtitles = game.Toggle("SubtitlesToggle", words::Subtitles());
  controller->_vibrateEnable = game.Toggle("VibrationToggle", words::Vibration(), &controller->_vibrateLocalizated);

  Page& sound = pages[1];
  controller->_musicVolume = sound.Toggle("MusicToggle", words::Music(), &controller->_musicLocalizated);
  more->_musicLevel = sound.Slider("MusicVolumeSlider", words::MusicVolume(), 0.0f, 20.0f, false);
  controller->_effectsVolume = sound.Toggle("SoundsToggle", words::Sounds(), &controller->_effectsLocalizated);
  more->_soundsLevel = sound.Slider("SoundsVolumeSlider", words::SoundsVolume(), 0.0f, 20.0f, false);

  Page& display = pages[2];
  // The overlay brightens like a longer exposure above 1 and darkens below it.
  controller->_brightnnesVolume = display.Slider("BrightnessSlider", words::Brightness(), 0.5f, 3.0f, false,
                                                 &controller->_brightnnesLocalizated);
  more->_fullScreen = display.Toggle("FullScreenToggle", words::FullScreen());
  more->_renderScale = display.Slider("ResolutionSlider", words::Resolution(), 50.0f, 100.0f, true);
  more->_renderScaleValue = ValueLabel(more->_renderScale.get(), "ResolutionValue");
  more->_autoScale = display.Toggle("AutoResolutionToggle", words::AutoResolution());

  // The player's keys and pad buttons.
  engine::RectTransform& controlsPage = *pages[3].rect;
  auto* controls = controlsPage.gameObject().AddComponent<game::ControlsUIController>();
  controls->_waitingKey = words::PressAKey();
  controls->_waitingButton = words::PressAButton();
  controls->_stick = words::LeftStick();
  engine::RectTransform& head = Box("ControlsHeader", &controlsPage.transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {kRowWidth, 40.0f});
  // Here x is the left edge. The header's middle, 480 + 130 = 610, matches that of the key buttons
  // below, 450 + 160.
  engine::RectTransform& keyHead = Box("ControlsKeyHeader", &head.transform(), {0.0f, 0.5f}, {480.0f, 0.0f}, {260.0f, 40.0f});
  AddLocalizedText(keyHead, words::Keyboard(), 28, TextAnchor::MiddleCenter, palette::kDim);
  engine::RectTransform& padHead = Box("ControlsPadHeader", &head.transform(), {0.0f, 0.5f}, {780.0f, 0.0f}, {260.0f, 40.0f});
  AddLocalizedText(padHead, words::Pad(), 28, TextAnchor::MiddleCenter, palette::kDim);
  // The lines start just under the header, which is 40 high. Each is 46 high in a step of 48, so 2
  // units stay free between them.
  float cy = -42.0f;
  for (engine::BindableAction action : engine::kBindableActions) {
    const std::string actionName(engine::NameOf(action));
    engine::RectTransform& row = Box(actionName + "BindingRow", &controlsPage.transform(), {0.5f, 1.0f}, {0.0f, cy}, {kRowWidth, 46.0f});
    engine::RectTransform& label = Box(actionName + "BindingLabel", &row.transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {430.0f, 46.0f});
    AddLocalizedText(label, words::ActionName(action), 34, TextAnchor::MiddleLeft, palette::kInk, TypewriterFont());
    game::ControlsUIController::Row r;
    r.action = action;
    auto key = TextButton(actionName + "KeyButton", &row.transform(), {0.0f, 0.5f}, {450.0f, 0.0f}, {320.0f, 46.0f}, 28,
                          TextAnchor::MiddleCenter);
    r.key = key.button;
    r.keyText = key.label;
    // TextButton takes no font, so the face is replaced once the button is made.
    key.label->font = PlainFont();
    auto pad = TextButton(actionName + "PadButton", &row.transform(), {0.0f, 0.5f}, {790.0f, 0.0f}, {260.0f, 46.0f}, 28,
                          TextAnchor::MiddleCenter);
    r.pad = pad.button;
    r.padText = pad.label;
    pad.label->font = PlainFont();
    // The list gets a copy of the row, whose pointers still lead to the widgets made above.
    controls->_rows.push_back(r);
    cy -= kBindingStep;
  }
  // The items and pause keys cannot be bound again: plain lines, skipped by the focus ring.
  struct Fixed {
    // Begins the names of the line's objects, so it must differ from line to line.
    const char* name;
    game::LocalizatedText words;
    int key, button;
  };
  const Fixed fixedKeys[] = {
      {"Items", words::ItemsAction(), engine::InputBindings::kItemsKey, engine::InputBindings::kItemsButton},
      {"Pause", words::PauseAction(), engine::InputBindings::kOptionsKey, engine::InputBindings::kOptionsButton}};
  for (const Fixed& fixed : fixedKeys) {
    const std::string rowName(fixed.name);
    engine::RectTransform& row = Box(rowName + "FixedRow", &controlsPage.transform(), {0.5f, 1.0f}, {0.0f, cy}, {kRowWidth, 46.0f});
    engine::RectTransform& label = Box(rowName + "FixedLabel", &row.transform(), {0.0f, 0.5f}, {40.0f, 0.0f}, {430.0f, 46.0f});
    AddLocalizedText(label, fixed.words, 34, TextAnchor::MiddleLeft, palette::kInk, TypewriterFont());
    // Carries the two codes and two texts, blank for now, but no buttons, which leaves nothing to
    // press on these lines.
    game::ControlsUIController::FixedRow r;
    r.key = fixed.key;
    r.button = fixed.button;
    engine::RectTransform& key = Box(rowName + "FixedKey", &row.transform(), {0.0f, 0.5f}, {450.0f, 0.0f}, {320.0f, 46.0f});
    r.keyText = AddText(key, "", 28, TextAnchor::MiddleCenter, palette::kInk, PlainFont());
    engine::RectTransform& pad = Box(rowName + "FixedPad", &row.transform(), {0.0f, 0.5f}, {790.0f, 0.0f}, {260.0f, 46.0f});
    r.padText = AddText(pad, "", 28, TextAnchor::MiddleCenter, palette::kInk, PlainFont());
    controls->_fixedRows.push_back(r);
    cy -= kBindingStep;
  }
  // After eleven lines cy is -42 - 11 × 48 = -570, so the button covers 576 to 636 of the page's
  // 640 units. One more line would push it over the page's end.
  auto reset = TextButton("ResetControlsButton", &controlsPage.transform(), {0.5f, 1.0f}, {0.0f, cy - 6.0f}, {520.0f, 60.0f},
                          words::ResetControls(), nullptr, 36, TextAnchor::MiddleCenter);
  Follow(reset.label, words::ResetControls());
  controls->_resetBtn = reset.button;

  // Back and, in the game, the main menu side by side; alone in the menu, back stands in the middle.
  engine::RectTransform& buttons = Box("OptionsButtons", &panel.transform(), {0.5f, 0.0f}, {0.0f, 30.0f}, {820.0f, 80.0f});
  // Two buttons of 380 and the gap of 60 fill the box's width of 820 exactly; changing one of
  // these numbers means changing the others.
  buttons.gameObject().AddComponent<engine::HorizontalLayoutGroup>()->spacing = 60.0f;
  auto back = TextButton("OptionsBackButton", &buttons.transform(), {0.5f, 0.5f}, {-220.0f, 0.0f}, {380.0f, 80.0f},
                         words::Back(), nullptr, 50, TextAnchor::MiddleCenter);
  controller->_backBtn = back.button;
  // These words go through the controller's label, so this button gets no `Follow` of its own.
  auto toMenu = TextButton("OptionsMainMenuButton", &buttons.transform(), {0.5f, 0.5f}, {220.0f, 0.0f}, {380.0f, 80.0f},
                           words::MainMenu(), &controller->_mainMenuLocalizated, 50, TextAnchor::MiddleCenter);
  controller->_mainMenuBtn = toMenu.button;
  // The back button's words never change with state: they follow the language by themselves.
  Follow(back.label, words::Back());
  BackOnEscape(back.button);
  controller->_buttonClick = ClickClip(options);
  return controller;
}

}  // namespace content::menu
