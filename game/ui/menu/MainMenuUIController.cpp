/*
 * Connects the menu's buttons to its panels, to the difficulty setting and to the start of the
 * game. Awake does the lasting wiring, which OnDestroy undoes, while the music and the language
 * subscription follow OnEnable and OnDisable. Difficulty presses and the stored difficulty take
 * the same path, so the tint, the setting and the chapter panel agree. Play opens the chapter
 * panel if there is one, and otherwise StartGame chooses between story, resume question and level.
 */
#include "game/ui/menu/MainMenuUIController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/audio/AudioController.h"
#include "game/audio/UIClickAudio.h"
#include "game/core/ComplexityController.h"
#include "game/localization/Localization.h"
#include "game/progress/Keys.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SceneNameSaver.h"
#include "game/progress/Progress.h"
#include "game/services/AdService.h"
#include "game/ui/menu/QualitySelector.h"
#include "game/ui/menu/ShopMenuUIController.h"

namespace game {

namespace {
constexpr float kMenuMusicVolume = 0.3f;

void SetInteractable(engine::Button* button, bool on) {
  if (button) button->SetInteractable(on);
}
}  // namespace

void MainMenuUIController::Awake() {
  ActivateComplexityButtons();
  if (auto* localization = Localization::Instance())
    localization->OnChangeLocalization.Subscribe([this] { LocalizationUpdate(); }, this);

  for (engine::Button* b : {_startButton.get(), _optionsButton.get(), _achivmentsButton.get(), _storyButton.get(),
                            _normalButton.get(), _hardButton.get(), _insaneButton.get(), _exitButton.get(),
                            _shopBtn.get()})
    if (b) UIClickAudio::Attach(*b, _buttonClick);

  // Subscribes with this menu as owner, so OnDestroy can drop the handlers with one call per
  // button. A button the scene lacks is skipped.
  auto wire = [this](engine::Button* b, void (MainMenuUIController::*handler)()) {
    if (b) b->onClick.Subscribe([this, handler] { (this->*handler)(); }, this);
  };
  wire(_startButton.get(), &MainMenuUIController::PlayBtnClick);
  wire(_optionsButton.get(), &MainMenuUIController::OpenOptions);
  wire(_achivmentsButton.get(), &MainMenuUIController::OpenAchivments);
  wire(_storyButton.get(), &MainMenuUIController::OpenStory);
  wire(_normalButton.get(), &MainMenuUIController::ChangeGameQualityToNormal);
  wire(_hardButton.get(), &MainMenuUIController::ChangeGameQualityToHard);
  wire(_insaneButton.get(), &MainMenuUIController::ChangeGameQualityToInsane);
  wire(_exitButton.get(), &MainMenuUIController::ExitGame);
  wire(_shopBtn.get(), &MainMenuUIController::OpenShop);

  if (auto* options = _optionsUiController.get()) {
    options->OnBackButton.Subscribe([this] { HideOptions(); }, this);
    // The options panel is shared with the levels, where it offers a way to the main menu; here
    // the player is already in it.
    options->HideMainMenuBtn();
  }
  // A desktop can quit (a phone without a quit button leaves by the system's own gesture).
  if (engine::Device::platform() == engine::PlatformKind::IPhone)
    if (auto* b = _exitButton.get()) b->gameObject().SetActive(false);
  LocalizationUpdate();
  if (auto* quality = _quality.get()) quality->OnChangeQuality.Subscribe([this] { UpdateQualitys(); }, this);
  if (auto* story = _storyController.get()) story->StopStory();
  // Needed once by hand, because the subscription above reports only later changes.
  UpdateQualitys();

  _achievementsSystem = AchievementsSystem::Instance();
  if (_achievementsSystem) _achievementsSystem->StartUp();
  // A panel that pauses a level sets the time scale to 0, and leaving from it could otherwise
  // bring a frozen clock into the menu.
  engine::Time::SetTimeScale(1.0f);

  // Back from a game level (its options were closed there last), the menu asks nothing.
  std::string previous;
  if (auto* saver = SceneNameSaver::Instance()) previous = saver->PreviosScene();
  // Without a SceneNameSaver the name stays empty, which counts as not coming from a level, so the
  // popups may show.
  const bool fromLevel = previous == NameOf(ScenesName::GameLevel);
  PlayerData* data = PlayerData::Instance();
  if (data && !data->PrivacyPolicyAccepted() && !fromLevel)
    if (auto* popup = privatePolicyPopup.get()) popup->Show();
  // Independent of the privacy check: on a first visit both popups are shown in the same pass, the
  // privacy notice first.
  if (data && !data->FearWardUsed() && !fromLevel)
    if (auto* popup = fearwardFirstPopup.get()) popup->Show();
}

void MainMenuUIController::OnEnable() {
  // The menu is hidden while the story plays, which drops this subscription: take it again.
  if (auto* localization = Localization::Instance()) {
    // Awake has already subscribed when this first runs; without dropping that one, each language
    // change would update the labels twice.
    localization->OnChangeLocalization.UnsubscribeOwner(this);
    localization->OnChangeLocalization.Subscribe([this] { LocalizationUpdate(); }, this);
  }
  if (auto* audio = AudioController::Instance()) audio->PlayMusic(_menuMusic, true, kMenuMusicVolume);
  // Runs at each enabling, so consent accepted earlier is passed on again when the menu returns.
  // Consent is set before the ad service is initialized, and without acceptance neither call is
  // made here.
  if (auto* data = PlayerData::Instance(); data && data->PrivacyPolicyAccepted()) {
    AdService::SetUserConsent(true);
    AdService::Initialize();
    engine::Log::Info("gdp accepted");
  }
}

void MainMenuUIController::OnDisable() {
  // Both singletons are left alone while the application quits, when asking for an instance could
  // reach an object already being torn down.
  if (!AudioController::IsApplicationQuitting())
    if (auto* audio = AudioController::Instance()) audio->StopMusic();
  if (!Localization::IsApplicationQuitting())
    if (auto* localization = Localization::Instance()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void MainMenuUIController::OnDestroy() {
  for (engine::Button* b : {_startButton.get(), _optionsButton.get(), _achivmentsButton.get(), _storyButton.get(),
                            _normalButton.get(), _hardButton.get(), _insaneButton.get(), _exitButton.get(),
                            _shopBtn.get()})
    if (b) b->onClick.UnsubscribeOwner(this);
  // The language subscription is not dropped here, since OnDisable has done that.
  if (auto* options = _optionsUiController.get()) options->OnBackButton.UnsubscribeOwner(this);
  if (auto* quality = _quality.get()) quality->OnChangeQuality.UnsubscribeOwner(this);
}

// Picks the words of the hard and insane labels by their locks, then redraws through
// LocalizationUpdate, as changing the words alone leaves the text on screen as it was. It has to
// be called again if an unlock happens while the menu exists.
void MainMenuUIController::ActivateComplexityButtons() {
  const bool hard = ComplexityController::HardUnlocked();
  _hardLocalizated.words = hard ? _hardLocalizatedUnlocked : _hardLocalizatedLocked;
  SetInteractable(_hardButton.get(), hard);
  const bool insane = ComplexityController::InsaneUnlocked();
  _insaneLocalizated.words = insane ? _insaneLocalizatedUnlocked : _insaneLocalizatedLocked;
  SetInteractable(_insaneButton.get(), insane);
  LocalizationUpdate();
}

// Applies whatever words the labels hold now, so the locked or unlocked choice made in
// ActivateComplexityButtons survives a language change.
void MainMenuUIController::LocalizationUpdate() {
  for (const LocalizedLabel* label : {&_startLocalizated, &_optionsLocalizated, &_achivmentsLocalizated,
                                      &_storyLocalizated, &_shopLocalizated, &_exitLocalizated, &_normalLocalizated,
                                      &_hardLocalizated, &_insaneLocalizated})
    label->Apply();
  if (auto* options = _optionsUiController.get()) options->LocalisationUpdate();
}

void MainMenuUIController::PlayBtnClick() {
  // With a chapter panel in the scene, the story and resume checks of StartGame are not made from
  // this button.
  if (auto* progress = _progress.get()) {
    progress->Show();
  } else {
    StartGame();
  }
}

void MainMenuUIController::StartGameLevel() { LoadGameLevel(); }

void MainMenuUIController::StartGame() {
  // A story not yet watched takes precedence over a saved run. If it is unwatched but the scene
  // has no story controller, the resume question is skipped too and the level starts at once.
  if (!engine::Prefs::HasKey(keys::StoryWatched)) {
    if (auto* story = _storyController.get()) {
      // The level starts from the callback, so this menu object must outlive the story.
      story->PlayStory([this] { StartGameLevel(); });
      return;
    }
  } else if (engine::Prefs::HasKey(keys::ChapterOne)) {
    if (auto* popup = _resumePopup.get()) {
      // The choice now lies with the popup; returning keeps the level from starting behind it.
      popup->Show();
      return;
    }
  }
  StartGameLevel();
}

void MainMenuUIController::OpenOptions() {
  if (auto* options = _optionsUiController.get()) options->Shown();
}

void MainMenuUIController::HideOptions() {
  if (auto* options = _optionsUiController.get()) options->Hide();
}

void MainMenuUIController::OpenAchivments() {
  if (auto* achievements = AchievementsSystem::Instance()) achievements->ShownUI();
}

void MainMenuUIController::OpenStory() {
  // No callback is passed, so replaying the story from the menu does not lead into the level.
  if (auto* story = _storyController.get()) story->PlayStory(nullptr);
}

void MainMenuUIController::OpenShop() {
  if (auto* shop = _shopMenuUiController.get()) shop->Show();
}

void MainMenuUIController::ExitGame() { engine::Application::Quit(); }

void MainMenuUIController::TintComplexity(engine::Image* chosen) {
  // Compared by pointer: if the chosen image is missing, the others all get the unselected color.
  for (engine::Image* image : {_normalImage.get(), _hardImage.get(), _insaneImage.get()})
    if (image) image->color = image == chosen ? _selectedComplexityColor : _unSelectedComplexityColor;
}

void MainMenuUIController::ChangeGameQualityToNormal() {
  TintComplexity(_normalImage.get());
  ChangeGameQuality(GameQuality::Normal);
}

void MainMenuUIController::ChangeGameQualityToHard() {
  TintComplexity(_hardImage.get());
  ChangeGameQuality(GameQuality::Hard);
}

void MainMenuUIController::ChangeGameQualityToInsane() {
  TintComplexity(_insaneImage.get());
  ChangeGameQuality(GameQuality::Insane);
}

void MainMenuUIController::ChangeGameQuality(GameQuality quality) {
  // Set before the chapter panel is told, because the panel goes by the difficulty in force.
  ComplexityController::SetComplexity(quality);
  // The chapter panel shows what was reached at the level chosen now.
  if (auto* progress = _progress.get()) progress->OnQualityChanged();
}

// Goes through the same handlers as a press, so it also sets the current difficulty again and
// notifies the chapter panel. With Hard stored, for example, the hard image gets the selected
// color and the other two the unselected one.
void MainMenuUIController::UpdateQualitys() {
  switch (ComplexityController::Complexity()) {
    case GameQuality::Normal: ChangeGameQualityToNormal(); break;
    case GameQuality::Hard: ChangeGameQualityToHard(); break;
    case GameQuality::Insane: ChangeGameQualityToInsane(); break;
  }
}

}  // namespace game
