#pragma once
// The hub of the main menu: play (the chapter panel), options, achievements, the story, the skin
// shop and exit; the three difficulty buttons (a locked level shows its locked label and ignores
// presses); the menu music; and, on a first visit, the privacy notice and the fear-ward
// introduction.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "game/ui/Popups.h"
#include "game/ui/menu/FearWardFirstPopup.h"
#include "game/ui/menu/LocalizedLabel.h"
#include "game/ui/menu/OptionsUIController.h"
#include "game/ui/menu/PrivatePolicyPopup.h"
#include "game/quests/StoryController.h"

namespace game {

class AchievementsSystem;
class Progress;
class QualitySelector;
class ShopMenuUIController;

class MainMenuUIController : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void PlayBtnClick();
  // The direct start: the story first if it was never seen, the resume question when a run is
  // saved, else the game level through the loading screen.
  void StartGame();
  void OpenOptions();
  void HideOptions();
  void OpenAchivments();
  void OpenStory();
  void OpenShop();
  void ExitGame();

  void ChangeGameQualityToNormal();
  void ChangeGameQualityToHard();
  void ChangeGameQualityToInsane();
  void ChangeGameQuality(GameQuality quality);
  // Shows the stored difficulty on the three buttons.
  void UpdateQualitys();
  void LocalizationUpdate();
  void ActivateComplexityButtons();

  // Scene references.
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Button> _startButton;
  LocalizedLabel _startLocalizated;
  engine::Ref<engine::Button> _optionsButton;
  LocalizedLabel _optionsLocalizated;
  engine::Ref<engine::Button> _achivmentsButton;
  LocalizedLabel _achivmentsLocalizated;
  engine::Ref<engine::Button> _storyButton;
  LocalizedLabel _storyLocalizated;
  engine::Ref<engine::Button> _shopBtn;
  LocalizedLabel _shopLocalizated;
  LocalizedLabel _exitLocalizated;
  engine::Ref<engine::Button> _normalButton;
  engine::Ref<engine::Image> _normalImage;
  LocalizedLabel _normalLocalizated;
  engine::Ref<engine::Button> _hardButton;
  engine::Ref<engine::Image> _hardImage;
  LocalizatedText _hardLocalizatedLocked, _hardLocalizatedUnlocked;
  LocalizedLabel _hardLocalizated;
  engine::Ref<engine::Button> _insaneButton;
  engine::Ref<engine::Image> _insaneImage;
  LocalizatedText _insaneLocalizatedLocked, _insaneLocalizatedUnlocked;
  LocalizedLabel _insaneLocalizated;
  engine::Ref<OptionsUIController> _optionsUiController;
  engine::Ref<StoryController> _storyController;
  engine::Ref<Progress> _progress;
  engine::Ref<QualitySelector> _quality;
  engine::Ref<ShopMenuUIController> _shopMenuUiController;
  // Asked by the direct start when a run is saved (restart from chapter one or continue).
  engine::Ref<ResumePopup> _resumePopup;
  engine::Ref<FearWardFirstPopup> fearwardFirstPopup;
  engine::Ref<PrivatePolicyPopup> privatePolicyPopup;
  std::shared_ptr<const engine::AudioClip> _buttonClick;
  std::shared_ptr<const engine::AudioClip> _menuMusic;
  engine::Color _selectedComplexityColor{0.75f, 0.12f, 0.08f, 1.0f};
  engine::Color _unSelectedComplexityColor = engine::Color::White();

 private:
  void TintComplexity(engine::Image* chosen);
  void StartGameLevel();

  AchievementsSystem* _achievementsSystem = nullptr;
};

}  // namespace game
