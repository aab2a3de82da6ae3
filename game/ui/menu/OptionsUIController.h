#pragma once
// The options panel, in the main menu and in the game level. In the level it pauses the game
// while shown and has a button back to the main menu; the menu's own panel hides that button.
//
// Every control applies at once and is stored: music and sounds on/off, vibration, brightness,
// look sensitivity (kept to two decimals, cut rather than rounded), language. When the panel
// first updates it shows the stored values; setting a control raises its handler as a player's
// move would, so each value is applied once more then. Its back button (and Esc, or the pad's
// Start) raise OnBackButton; its main-menu button OnMainMenuButton.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/menu/LocalizedLabel.h"

namespace game {

class OptionsUIController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Shown();
  void Hide();
  bool IsShown() const;
  // The panel belongs to the main menu: no pause, no main-menu button.
  void HideMainMenuBtn();
  bool mainMenuOptions() const { return _mainMenuOptions; }

  // Remembers the scene in which the options were closed, then raises OnBackButton.
  void BackButton();
  void OpenMainMenu();

  void ChangeMusicEnable(bool enable);
  void ChangeEffectEnable(bool enable);
  void ChangeVibrateEnable(bool enable);
  void ChangeBrightnnes(float value);
  void ChangeSensitivity(float value);
  // 0 English, 1 Russian.
  void ChangeLanguage(float value);
  void LocalisationUpdate();

  engine::Event<> OnBackButton;
  engine::Event<> OnMainMenuButton;

  // Scene references.
  engine::Ref<engine::GameObject> _screen;
  engine::Ref<engine::Button> _backBtn;
  engine::Ref<engine::Button> _backBtnFull;
  LocalizedLabel _optionsLocalizated;
  engine::Ref<engine::Button> _mainMenuBtn;
  LocalizedLabel _mainMenuLocalizated;
  engine::Ref<engine::Toggle> _vibrateEnable;
  LocalizedLabel _vibrateLocalizated;
  engine::Ref<engine::Toggle> _musicVolume;
  LocalizedLabel _musicLocalizated;
  engine::Ref<engine::Toggle> _effectsVolume;
  LocalizedLabel _effectsLocalizated;
  engine::Ref<engine::Slider> _brightnnesVolume;
  LocalizedLabel _brightnnesLocalizated;
  engine::Ref<engine::Slider> _sensitivityVolume;
  LocalizedLabel _sensitivityLocalizated;
  engine::Ref<engine::Slider> _languageVolume;
  LocalizedLabel _languageLocalizated;
  // The language's name beside its slider.
  LocalizedLabel _languageValue;
  std::shared_ptr<const engine::AudioClip> _buttonClick;

 private:
  bool _mainMenuOptions = false;
};

}  // namespace game
