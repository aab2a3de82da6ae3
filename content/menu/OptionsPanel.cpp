#include "content/menu/MenuAssets.h"
#include "content/menu/MenuKit.h"
#include "content/menu/MenuScenes.h"
#include "content/menu/Texts.h"
#include "game/ui/menu/OptionsUIController.h"

namespace content::menu {

game::OptionsUIController* BuildOptionsPanel(engine::Transform& canvas, const MenuSceneOptions& options) {
  engine::RectTransform& root = Fill("Options", &canvas);
  auto* controller = root.gameObject().AddComponent<game::OptionsUIController>();

  engine::RectTransform& screen = Fill("OptionsScreen", &root.transform());
  Solid(screen, palette::kShade);
  controller->_screen = &screen.gameObject();
  // A click on the shade around the panel closes it as well.
  auto* shadeButton = screen.gameObject().AddComponent<engine::Button>();
  shadeButton->colors.highlightedColor = engine::Color::White();
  shadeButton->colors.pressedColor = engine::Color::White();
  controller->_backBtnFull = shadeButton;

  engine::RectTransform& panel = Box("OptionsPanel", &screen.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 860.0f});
  Frame(panel);
  engine::RectTransform& title = Box("OptionsTitle", &panel.transform(), {0.5f, 1.0f}, {0.0f, -30.0f}, {900.0f, 90.0f});
  AddText(title, "", 72, engine::TextAnchor::MiddleCenter, palette::kInk, TypewriterFont());
  controller->_optionsLocalizated = {title.gameObject().GetComponent<engine::Text>(), words::Options()};

  const float width = 860.0f;
  float y = -150.0f;
  const float step = 84.0f;
  controller->_musicVolume = ToggleRow("MusicToggle", &panel.transform(), {0.0f, y}, width, words::Music(),
                                       &controller->_musicLocalizated);
  y -= step;
  controller->_effectsVolume = ToggleRow("SoundsToggle", &panel.transform(), {0.0f, y}, width, words::Sounds(),
                                         &controller->_effectsLocalizated);
  y -= step;
  controller->_vibrateEnable = ToggleRow("VibrationToggle", &panel.transform(), {0.0f, y}, width, words::Vibration(),
                                         &controller->_vibrateLocalizated);
  y -= step;
  // The overlay brightens like a longer exposure above 1 and darkens below it.
  controller->_brightnnesVolume = SliderRow("BrightnessSlider", &panel.transform(), {0.0f, y}, width,
                                            words::Brightness(), &controller->_brightnnesLocalizated, 0.5f, 3.0f, false);
  y -= step;
  controller->_sensitivityVolume = SliderRow("SensitivitySlider", &panel.transform(), {0.0f, y}, width,
                                             words::Sensitivity(), &controller->_sensitivityLocalizated, 0.0f, 1.0f,
                                             false);
  y -= step;
  engine::Slider* language = SliderRow("LanguageSlider", &panel.transform(), {0.0f, y}, width, words::Language(),
                                       &controller->_languageLocalizated, 0.0f, 1.0f, true);
  controller->_languageVolume = language;
  // The language's own name on the slider's knob side.
  engine::RectTransform& languageName = Box("LanguageName", &language->transform(), {0.5f, 0.0f}, {0.0f, -34.0f},
                                            {400.0f, 36.0f});
  engine::Text* name = AddText(languageName, "", 28, engine::TextAnchor::MiddleCenter, palette::kDim);
  name->raycastTarget = false;
  controller->_languageValue = {name, words::LanguageName()};

  auto back = TextButton("OptionsBackButton", &panel.transform(), {0.5f, 0.0f}, {-220.0f, 40.0f}, {380.0f, 80.0f},
                         words::Back(), nullptr, 50, engine::TextAnchor::MiddleCenter);
  controller->_backBtn = back.button;
  auto toMenu = TextButton("OptionsMainMenuButton", &panel.transform(), {0.5f, 0.0f}, {220.0f, 40.0f}, {380.0f, 80.0f},
                           words::MainMenu(), &controller->_mainMenuLocalizated, 50, engine::TextAnchor::MiddleCenter);
  controller->_mainMenuBtn = toMenu.button;
  // The back button's words never change with state: they follow the language by themselves.
  Follow(back.label, words::Back());
  controller->_buttonClick = ClickClip(options);
  return controller;
}

}  // namespace content::menu
