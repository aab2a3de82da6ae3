// The scenes around the game as a player meets them: the start into the main menu with its
// first-visit popups, the options applied and stored, the difficulty buttons, and the loading
// screen in front of the game level.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/DisplaySettings.h"
#include "engine/platform/InputBindings.h"
#include "game/core/PlayerOptions.h"
#include "game/audio/AudioController.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ModalScope.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/progress/PlayerData.h"
#include "game/scenes/LodingScreenUIController.h"
#include "game/services/AdService.h"
#include "game/services/RatingSystem.h"
#include "game/world/ItemDataController.h"
#include "game/ui/Popups.h"
#include "game/ui/menu/MainMenuUIController.h"
#include "game/ui/SensitivityController.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::GameObject;
namespace keys = game::keys;

// Tests act on the scenes through object names and read the outcome from visible objects and
// stored Prefs. Each helper looks its object up again, so a name still works after the menu is
// loaded a second time, while a widget pointer kept by a test is good just as long as its scene
// stays loaded. Prefs written before Start() play the part of what an earlier run left behind.
class MenuScenesTest : public testing_support::GameSceneTest {
 protected:
  // The scenes have to be registered before one can be loaded by name. The four frames carry the
  // program from the first scene into the main menu, with its popups already up when the call
  // returns.
  void Start() {
    content::RegisterScenes();
    engine::SceneManager::LoadScene(content::kFirstScene);
    Frames(4);
  }
  // The callback cannot stop the walk, so the check on found keeps the first match when several
  // objects share a name. Null means that no object has the name.
  static GameObject* Named(const char* name) {
    GameObject* found = nullptr;
    engine::SceneManager::ForEachObject(
        [&](GameObject& go) {
          if (!found && go.name() == name) found = &go;
        },
        true);
    return found;
  }
  // False for a hidden object and also for a name no loaded scene has, so an expectation that
  // something is not shown still holds after its scene was unloaded.
  static bool Shown(const char* name) {
    GameObject* go = Named(name);
    return go && go->activeInHierarchy();
  }
  // Null when the object is missing or lacks a component of type T. Tests use the result unchecked
  // where a missing widget would be a mistake in the scene itself.
  template <class T>
  static T* Widget(const char* name) {
    GameObject* go = Named(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Several scenes can be loaded at once, so a true result says nothing about the others:
  // Achievements and MainMenu are both loaded in the menu.
  static bool Loaded(const char* name) { return engine::SceneManager::GetSceneByName(name) != nullptr; }
  // Presses the button component directly, without the focus or a pointer, then runs one frame for
  // the effects. A failed ASSERT leaves just this helper and not the calling test. A press that
  // should be refused must call Button::Press itself, because this helper insists on Pressed.
  void Press(const char* name) {
    auto* button = Widget<engine::Button>(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_EQ(button->Press(), engine::PressResult::Pressed) << name;
    Frames(1);
  }
};

TEST_F(MenuScenesTest, TheFirstStartAsksBothQuestionsAndTheNextVisitOnlyTheUnansweredOne) {
  Start();
  ASSERT_TRUE(Loaded("MainMenu"));
  EXPECT_TRUE(Loaded("Achievements")) << "the list is loaded on top of the menu";
  EXPECT_TRUE(Shown("PrivacyPopup"));
  EXPECT_TRUE(Shown("FearWardIntro"));
  // The introduction lies over the notice at this point, but Press goes to the button itself, so
  // the notice can be answered first.
  Press("AcceptPrivacyButton");
  Press("FearWardGotItButton");
  EXPECT_TRUE(game::PlayerData::Instance()->PrivacyPolicyAccepted());

  // Loading the menu again makes a second visit with the same Prefs: the accepted notice is
  // remembered, while closing the introduction stored nothing that would hold it back.
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_FALSE(Shown("PrivacyPopup"));
  EXPECT_TRUE(Shown("FearWardIntro")) << "until a fear ward is used in the game";
}

// The advertising service hears the player's consent when the notice is answered, and from the
// menu itself once it was accepted before.
TEST_F(MenuScenesTest, TheAdvertisingServiceHasTheConsentOnlyOnceTheNoticeIsAnswered) {
  Start();
  EXPECT_FALSE(game::AdService::UserConsent());
  EXPECT_FALSE(game::AdService::Initialized());
  Press("AcceptPrivacyButton");
  EXPECT_TRUE(game::AdService::UserConsent());
  EXPECT_TRUE(game::AdService::Initialized());
}

TEST_F(MenuScenesTest, AMenuVisitAfterTheNoticeWasAcceptedGivesTheConsentAtOnce) {
  engine::Prefs::SetInt(keys::PrivacyPolicyAccepted, 1);
  Start();
  EXPECT_FALSE(Shown("PrivacyPopup"));
  EXPECT_TRUE(game::AdService::UserConsent());
  EXPECT_TRUE(game::AdService::Initialized());
}

// Options other than the first start's are shown as they are stored without a click: the panel
// sets its controls when it opens, which is not the player touching them.
TEST_F(MenuScenesTest, TheOptionsShowTheirStoredValuesWithoutAClick) {
  engine::Prefs::SetString(keys::MusicEnable, "OFF");
  engine::Prefs::SetString(keys::Vibrate, "OFF");
  engine::Prefs::SetString(keys::EnglishLocalization, "No");
  engine::Prefs::SetInt(keys::PrivacyPolicyAccepted, 1);
  Start();
  auto* audio = game::AudioController::Instance();
  EXPECT_EQ(audio->soundSource()->oneShotCount(), 0) << "no click on entering the menu";
  EXPECT_FALSE(Widget<engine::Toggle>("MusicToggle")->isOn());
  Press("OptionsButton");
  Widget<engine::Toggle>("MusicToggle")->SetIsOn(true);
  // One click comes from OptionsButton and one from the toggle. Had the panel's own filling of its
  // controls clicked as well, the count would be higher than two.
  EXPECT_EQ(audio->soundSource()->oneShotCount(), 2) << "the player's own presses click";
}

TEST_F(MenuScenesTest, BackFromAGameLevelTheMenuAsksNothing) {
  // Neither question has been answered, so a first start would show both popups. The stored scene
  // name alone tells the menu that the player comes from the level, and the test loads the menu
  // directly instead of passing through the first scene.
  engine::Prefs::SetString(keys::SceneNumber, "GameLevel");
  content::RegisterScenes();
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_FALSE(Shown("PrivacyPopup"));
  EXPECT_FALSE(Shown("FearWardIntro"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MenuScenesTest, OptionsApplyAtOnceAndAreStored) {
  engine::Prefs::SetInt(keys::StoryWatched, 0);
  Start();
  Press("OptionsButton");
  ASSERT_TRUE(Shown("OptionsPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the menu's panel pauses nothing";
  EXPECT_FALSE(Shown("OptionsMainMenuButton"));

  struct SensitivityCase {
    float slider, stored;
  };
  // The value is cut to two decimals, not rounded: 0.559 becomes 0.55 and not 0.56. The 0.29 case
  // guards the cut itself, since 0.29f is slightly below 0.29 and a careless cut of its
  // hundredfold could end at 0.28. The two ends of the range must come through unchanged.
  for (SensitivityCase c : {SensitivityCase{0.559f, 0.55f}, {0.29f, 0.29f}, {1.0f, 1.0f}, {0.0f, 0.0f}}) {
    // Lies outside the slider's range, so an event that did not fire cannot pass for a stored
    // value, not even for 0.
    float heard = -1.0f;
    // The callback writes to a local of this loop pass, so it has to be unsubscribed before the
    // pass ends. Otherwise the next change of the slider would write to a variable that no longer
    // exists.
    game::SensitivityController::OnSensitivityChanged().Subscribe([&](float v) { heard = v; }, this);
    Widget<engine::Slider>("SensitivitySlider")->SetValue(c.slider);
    game::SensitivityController::OnSensitivityChanged().UnsubscribeOwner(this);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(keys::SensitivityVolume), c.stored) << c.slider;
    EXPECT_FLOAT_EQ(heard, c.stored) << "the look hears the stored value";
  }
  // Brightness is stored as it is set. The third decimal is there to tell it from the sensitivity,
  // which would have been cut to 2.34.
  Widget<engine::Slider>("BrightnessSlider")->SetValue(2.345f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(keys::BrightnessVolume), 2.345f);

  Widget<engine::Toggle>("MusicToggle")->SetIsOn(false);
  Widget<engine::Toggle>("VibrationToggle")->SetIsOn(false);
  EXPECT_EQ(engine::Prefs::GetString(keys::MusicEnable), "OFF");
  EXPECT_EQ(engine::Prefs::GetString(keys::Vibrate), "OFF");

  auto* title = Widget<engine::Text>("Title");
  // The slider works as a switch: 1 is Russian and stores "No" for English, 0 is English and
  // stores "Yes". No frame runs before the labels are read, so the texts must change within
  // SetValue, those of the menu behind the panel included.
  Widget<engine::Slider>("LanguageSlider")->SetValue(1.0f);
  EXPECT_EQ(engine::Prefs::GetString(keys::EnglishLocalization), "No");
  EXPECT_EQ(title->text, "ПЯТЬ ЗАМКОВ");
  EXPECT_EQ(Widget<engine::Text>("StartButtonLabel")->text, "Играть");
  EXPECT_EQ(Widget<engine::Text>("OptionsTitle")->text, "Настройки");
  Widget<engine::Slider>("LanguageSlider")->SetValue(0.0f);
  EXPECT_EQ(engine::Prefs::GetString(keys::EnglishLocalization), "Yes");
  EXPECT_EQ(title->text, "FIVE LOCKS");

  Press("OptionsBackButton");
  EXPECT_FALSE(Shown("OptionsPanel"));
  EXPECT_EQ(engine::Prefs::GetString(keys::SceneNumber), "MainMenu") << "where the options were closed";
}

TEST_F(MenuScenesTest, OurOwnOptionsReachTheDevicesTheWindowAndTheSound) {
  Start();
  Press("OptionsButton");
  Widget<engine::Toggle>("InvertLookToggle")->SetIsOn(true);
  Widget<engine::Toggle>("SprintToggle")->SetIsOn(true);
  EXPECT_TRUE(engine::InputPreferences::invertLook());
  EXPECT_TRUE(engine::InputPreferences::sprintToggles());
  Widget<engine::Slider>("FieldOfViewSlider")->SetValue(87.4f);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(keys::FieldOfView), 87.0f) << "whole degrees";
  // The two escaped bytes are the degree sign in UTF-8.
  EXPECT_EQ(Widget<engine::Text>("FieldOfViewValue")->text, "87\xC2\xB0");

  Press("DisplayTab");
  EXPECT_FALSE(Shown("GamePage"));
  EXPECT_TRUE(Shown("DisplayPage"));
  EXPECT_TRUE(Widget<engine::Toggle>("AutoResolutionToggle")->isOn()) << "the scale adapts unless fixed";
  // The slider counts in percent, so 75 becomes a render scale of 0.75. Moving it also fixes the
  // scale, which is why the automatic toggle goes off without being touched.
  Widget<engine::Slider>("ResolutionSlider")->SetValue(75.0f);
  EXPECT_EQ(engine::DisplaySettings::renderScale(), 0.75f);
  EXPECT_FALSE(Widget<engine::Toggle>("AutoResolutionToggle")->isOn());
  Widget<engine::Toggle>("AutoResolutionToggle")->SetIsOn(true);
  EXPECT_FALSE(engine::DisplaySettings::renderScale());
  // An adapting scale is stored as the absence of the key. A number left here would fix the scale
  // again at the next start.
  EXPECT_FALSE(engine::Prefs::HasKey(keys::RenderScale));
  Widget<engine::Toggle>("FullScreenToggle")->SetIsOn(true);
  EXPECT_TRUE(engine::DisplaySettings::fullscreen());

  Press("SoundTab");
  Widget<engine::Slider>("SoundsVolumeSlider")->SetValue(10.0f);
  EXPECT_EQ(engine::Prefs::GetFloat(keys::SoundsVolume), 10.0f);
  // The slider's 10 is stored as it stands but heard as a gain of 0.5, so the setting is converted
  // on its way to the sound source.
  EXPECT_NEAR(game::AudioController::Instance()->soundSource()->EffectiveGain(), 0.5f, 1e-4f);

  // These settings are held in static engine state and not in the scene, so the test puts them
  // back itself for whatever runs after it.
  engine::InputPreferences::SetInvertLook(false);
  engine::InputPreferences::SetSprintToggles(false);
  engine::DisplaySettings::SetFullscreen(false);
}

TEST_F(MenuScenesTest, TheMenusAreReachedWithTheKeysAlone) {
  Start();
  // Sets the axis for one frame and sends no release. The loop further down repeats UiDown frame
  // after frame and relies on the repeats moving the focus on.
  auto key = [&](const char* axis) {
    engine::InputAxes::Set(axis, 1.0f);
    Frames(1);
  };
  // Both first-visit popups: the fear-ward introduction on top, then the privacy notice.
  key("Options");
  EXPECT_FALSE(Shown("FearWardIntro")) << "Esc closes the introduction";
  EXPECT_TRUE(Shown("PrivacyPopup"));
  key("Submit");
  EXPECT_FALSE(Shown("PrivacyPopup"));
  EXPECT_TRUE(game::PlayerData::Instance()->PrivacyPolicyAccepted()) << "the first button of the notice accepts";

  // The menu: the focus starts at its first line, Play.
  key("Submit");
  ASSERT_TRUE(Shown("ChapterPanel"));
  key("Options");
  EXPECT_FALSE(Shown("ChapterPanel"));
  // With the chapter panel closed the keys belong to the menu again, where the options are one
  // line below Play.
  key("UiDown");
  key("Submit");
  ASSERT_TRUE(Shown("OptionsPanel"));
  // In the options: down to the sensitivity slider, whose value the arrows move.
  auto* slider = Widget<engine::Slider>("SensitivitySlider");
  const float before = slider->value();
  // The limit of ten steps ends the search if the focus never gets to the slider, so the test
  // fails at the assertion below instead of looping forever.
  for (int i = 0; i < 10 && engine::ModalScope::Top()->focused() != slider; ++i) key("UiDown");
  ASSERT_EQ(engine::ModalScope::Top()->focused(), slider) << "every row is reached going down";
  key("UiRight");
  // One press moves the slider by 0.05. The stored value is cut to two decimals, which can take
  // off almost 0.01, so the tolerance is a little wider than that.
  EXPECT_NEAR(engine::Prefs::GetFloat(keys::SensitivityVolume), before + 0.05f, 0.011f);
  key("Options");
  EXPECT_FALSE(Shown("OptionsPanel"));
}

TEST_F(MenuScenesTest, AKeyIsReboundByPressingItAndKeptForTheNextStart) {
  Start();
  Press("OptionsButton");
  Press("ControlsTab");
  auto* keyText = Widget<engine::Text>("InteractKeyButtonLabel");
  // Code 8 is the key Interact has by default, as the end of the test confirms after the reset.
  EXPECT_EQ(keyText->text, engine::InputBindings::NameOf(engine::BindingDevice::Keyboard, 8));
  Press("InteractKeyButton");
  EXPECT_EQ(keyText->text, "Press a key");
  // The key code is handed straight to the bindings while the row waits for it. The frame that
  // follows comes before the stored value and the label are read.
  ASSERT_TRUE(engine::InputBindings::Captured(engine::BindingDevice::Keyboard, 10));  // G
  Frames(1);
  EXPECT_EQ(engine::Prefs::GetInt(game::keys::KeyBinding("Interact")), 10);
  EXPECT_EQ(keyText->text, engine::InputBindings::NameOf(engine::BindingDevice::Keyboard, 10));
  EXPECT_EQ(Widget<engine::Text>("ForwardPadButtonLabel")->text, "left stick");
  // Walking on the pad stays on the stick, so this row is listed but refuses the press.
  // Button::Press is called directly because the helper would fail on a refusal.
  EXPECT_EQ(Widget<engine::Button>("ForwardPadButton")->Press(), engine::PressResult::NotInteractable);

  // The next start: the stored choice is bound again.
  engine::InputBindings::Reset();
  game::PlayerOptions::Apply();
  EXPECT_EQ(engine::InputBindings::ActionFor(engine::BindingDevice::Keyboard, 10), engine::BindableAction::Interact);
  Press("ResetControlsButton");
  EXPECT_FALSE(engine::Prefs::HasKey(game::keys::KeyBinding("Interact")));
  EXPECT_EQ(engine::InputBindings::ActionFor(engine::BindingDevice::Keyboard, 8), engine::BindableAction::Interact);
}

// In the menu the options have no main-menu button: their back button stands alone in the middle.
TEST_F(MenuScenesTest, TheOptionsBackButtonIsCentredWhenItIsAlone) {
  Start();
  Press("OptionsButton");
  Frames(1);
  EXPECT_FALSE(Shown("OptionsMainMenuButton"));
  auto* back = Named("OptionsBackButton")->GetComponent<engine::RectTransform>();
  // The anchored position is that of the pivot, so the distance from the pivot to the middle is
  // added. With a width of 200 and a pivot of 0, the position must be -100: -100 + 200 * 0.5 = 0.
  EXPECT_FLOAT_EQ(back->anchoredPosition.x + back->sizeDelta.x * (0.5f - back->pivot.x), 0.0f);
}

// The keys that cannot be bound again are listed too; one an action took shows that it no longer opens anything.
TEST_F(MenuScenesTest, TheControlsPageListsTheItemsAndPauseKeys) {
  Start();
  Press("OptionsButton");
  Press("ControlsTab");
  using engine::BindingDevice;
  using engine::InputBindings;
  auto* itemsKey = Widget<engine::Text>("ItemsFixedKey");
  ASSERT_NE(itemsKey, nullptr);
  EXPECT_EQ(itemsKey->text, InputBindings::NameOf(BindingDevice::Keyboard, InputBindings::kItemsKey));
  EXPECT_EQ(Widget<engine::Text>("ItemsFixedPad")->text, InputBindings::NameOf(BindingDevice::Pad, InputBindings::kItemsButton));
  EXPECT_EQ(Widget<engine::Text>("PauseFixedKey")->text, InputBindings::NameOf(BindingDevice::Keyboard, InputBindings::kOptionsKey));
  EXPECT_EQ(Widget<engine::Text>("PauseFixedPad")->text, InputBindings::NameOf(BindingDevice::Pad, InputBindings::kOptionsButton));

  // The journal takes the key that opens the items. A key serves one purpose at a time, so the
  // fixed row must show a dash until the reset gives the key back.
  Press("JournalKeyButton");
  ASSERT_TRUE(InputBindings::Captured(BindingDevice::Keyboard, InputBindings::kItemsKey));
  Frames(1);
  EXPECT_EQ(itemsKey->text, "\u2014");
  Press("ResetControlsButton");
  Frames(1);
  EXPECT_EQ(itemsKey->text, InputBindings::NameOf(BindingDevice::Keyboard, InputBindings::kItemsKey));
}

// Every figure of the shop, with room for its name, stands inside the window at any of its shapes.
TEST_F(MenuScenesTest, TheShopShowsTheWholeRowOnANarrowWindowToo) {
  Start();
  Press("ShopButton");
  auto* camera = Widget<engine::Camera>("ShopCamera");
  ASSERT_NE(camera, nullptr);
  struct Size {
    int w, h;
  };
  // The shapes go from 16:9 to 4:3 and back. The wide window must stay last, because the field of
  // view checked after the loop is the one left by the last size; it also shows that the camera
  // returns from the narrow framing.
  for (Size s : {Size{1280, 720}, Size{800, 600}, Size{1024, 768}, Size{1920, 1080}}) {
    engine().System<engine::GraphicsWorld>().SetScreenSize(s.w, s.h);
    // The camera needs a frame to adapt to the new size before points are projected through it.
    Frames(1);
    for (const char* figure : {"FigureMain", "FigureScrooge"}) {
      // The figure's outer side, half a metre beside its middle, at chest height.
      const engine::Vector3 middle = Named(figure)->transform().position() + engine::Vector3(0.0f, 1.2f, 0.0f);
      for (float side : {-0.5f, 0.5f}) {
        const engine::Vector3 p = camera->WorldToScreenPoint(middle + engine::Vector3(side, 0.0f, 0.0f));
        EXPECT_GT(p.x, 0.0f) << figure << " at " << s.w << "x" << s.h;
        EXPECT_LT(p.x, static_cast<float>(s.w)) << figure << " at " << s.w << "x" << s.h;
      }
    }
  }
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f) << "a wide window keeps the stage's own framing";
}

TEST_F(MenuScenesTest, TheShopKeepsExactlyOneSkinWorn) {
  Start();
  Press("ShopButton");
  ASSERT_TRUE(Shown("Shop"));
  EXPECT_FALSE(Shown("MainMenu")) << "the menu makes way for the stage";
  EXPECT_TRUE(Shown("ShopCamera"));
  EXPECT_TRUE(Shown("FigureKrampus")) << "every skin on a figure of its own";
  EXPECT_TRUE(Shown("MainWorn")) << "nothing chosen yet: the Butcher wears his own";
  EXPECT_FALSE(game::ItemDataController::GetItemInfo(game::ItemId::Main)) << "and nothing is stored for that";

  Press("KrampusWearButton");
  // Worn directly after Krampus, without leaving the shop, so putting on the second skin must also
  // take off the first, both on the stage and in the store.
  Press("ScroogeWearButton");
  EXPECT_TRUE(Shown("ScroogeWorn"));
  EXPECT_FALSE(Shown("KrampusWorn"));
  EXPECT_FALSE(Shown("MainWorn"));
  int inUse = 0;
  for (game::ItemId id : {game::ItemId::Main, game::ItemId::EvilClown, game::ItemId::JackOLantern, game::ItemId::PlagueDoctor,
                          game::ItemId::EvilSanta, game::ItemId::Krampus, game::ItemId::Scrooge}) {
    // There is no info for a skin that was never stored, as for Main above, and this counts as not
    // in use.
    auto info = game::ItemDataController::GetItemInfo(id);
    inUse += info && info->_isUse ? 1 : 0;
  }
  EXPECT_EQ(inUse, 1);
  EXPECT_TRUE(game::ItemDataController::GetItemInfo(game::ItemId::Scrooge)->_isUse);

  Press("ShopBackButton");
  EXPECT_TRUE(Shown("MainMenu"));
  EXPECT_FALSE(Shown("ShopCamera"));
  // A fresh menu scene knows the choice only from the stored data, so this tells a saved skin from
  // one merely remembered by the old shop objects.
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  Press("ShopButton");
  EXPECT_TRUE(Shown("ScroogeWorn")) << "reopened, the shop shows the skin worn";
  EXPECT_TRUE(Shown("MainWearButton"));
}

TEST_F(MenuScenesTest, ALockedLevelShowsItsLockAndIgnoresPresses) {
  // The first-start flags are written before the lock is set, so the menu finds them in place when
  // it loads and the lock stands.
  game::ComplexityController::EnsureFirstStartFlags();
  game::ComplexityController::SetHardUnlocked(false);
  Start();
  EXPECT_EQ(Widget<engine::Text>("HardButtonLabel")->text, "Hard (locked)");
  EXPECT_EQ(Widget<engine::Text>("InsaneButtonLabel")->text, "Insane");
  EXPECT_EQ(Widget<engine::Button>("HardButton")->Press(), engine::PressResult::NotInteractable);
  Press("StartButton");
  // The two choosers lock differently. HardButton refuses the press, while PanelHard accepts it,
  // as the helper demands, and then leaves the difficulty as it was.
  Press("PanelHard");
  EXPECT_EQ(game::ComplexityController::Complexity(), game::GameQuality::Normal) << "the panel's chooser ignores it too";
  Press("ChapterPanelBackButton");
  Press("InsaneButton");
  EXPECT_EQ(game::ComplexityController::Complexity(), game::GameQuality::Insane);
  EXPECT_EQ(Widget<engine::Image>("InsaneButton")->color, Widget<game::MainMenuUIController>("MainMenu")->_selectedComplexityColor);
  EXPECT_EQ(Widget<engine::Image>("NormalButton")->color, engine::Color::White());
}

TEST_F(MenuScenesTest, TheLoadingScreenHoldsTheLevelUntilThePlayerTaps) {
  // The presence of the key counts, not its value: even at 0 the story is taken as watched and New
  // Game goes straight to loading. Without the key the story would come first.
  engine::Prefs::SetInt(keys::StoryWatched, 0);
  Start();
  Press("StartButton");
  Press("NewGameButton");
  Frames(1);
  ASSERT_TRUE(Loaded("Loading"));
  EXPECT_FALSE(Loaded("MainMenu"));
  EXPECT_FALSE(Shown("GhostModeText")) << "a normal run";
  EXPECT_TRUE(Shown("LoadingBar"));
  EXPECT_FALSE(Shown("TapText"));
  auto* bar = Widget<engine::Slider>("LoadingBar");
  float highest = 0.0f;
  for (int i = 0; i < 120 && !Shown("TapText"); ++i) {
    // The highest value is kept from frame to frame because the bar is hidden once the level is
    // ready. It is read before the frame runs, while TapText is still known to be hidden.
    highest = std::max(highest, bar->value());
    Frames(1);
  }
  ASSERT_TRUE(Loaded("GameLevel"));
  EXPECT_GE(highest, 90.0f) << "the bar follows the load";
  EXPECT_TRUE(Shown("TapText"));
  EXPECT_FALSE(Shown("LoadingBar"));
  EXPECT_TRUE(Shown("ContinueButton"));

  // Time stands still in the level until the tap: the player's body does not even fall.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // This clock follows the time scale, so at 0 sixty frames add exactly nothing and the two
  // readings can be compared for equality.
  const float gameTime = engine::Time::time();
  Frames(60);
  EXPECT_EQ(engine::Time::time(), gameTime);

  engine::InputAxes::Set("AnyKey", 1.0f);
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a key goes on as a tap does";
  // Time runs again one frame after the key, but the loading scene takes longer to go, hence the
  // extra frames before it is checked.
  Frames(30);
  EXPECT_FALSE(Loaded("Loading"));
  EXPECT_TRUE(Loaded("GameLevel"));
  EXPECT_GT(engine::Time::time(), gameTime);
}

// The direct start: a saved run asks first (restart or continue); without one, or with the question
// answered, the game level comes through the loading screen.
TEST_F(MenuScenesTest, TheDirectStartAsksWhetherToContinueASavedRun) {
  engine::Prefs::SetInt(keys::StoryWatched, 0);
  // A finished chapter one is what makes this a saved run. The watched story, set above, keeps the
  // video from coming between the answer and the loading screen.
  engine::Prefs::SetString(keys::ChapterOne, "Done");
  Start();
  auto* menu = Widget<game::MainMenuUIController>("MainMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->_resumePopup.get(), nullptr) << "the menu has its question";
  // Called directly because this start skips the chapter panel that StartButton opens.
  menu->StartGame();
  Frames(2);
  EXPECT_TRUE(Shown("ResumePopup"));
  EXPECT_FALSE(Loaded("Loading")) << "nothing starts before the answer";
  Press("ResumeRestartButton");
  Frames(2);
  EXPECT_TRUE(Loaded("Loading"));
  EXPECT_FALSE(engine::Prefs::HasKey(keys::ChapterOne)) << "a restart begins at chapter one";
}

// A new game over a run under way asks before it clears anything; each answer does what it says.
TEST_F(MenuScenesTest, ANewGameOverASavedRunAsksFirst) {
  // For an answer, loads tells whether the loading screen follows, and keepsChapterOne whether the
  // saved chapter survives. Cancel starts nothing and keeps it, continue loads and keeps it,
  // restart loads and clears it.
  struct Case {
    const char* answer;
    bool loads;
    bool keepsChapterOne;
  };
  for (const Case c : {Case{"ResumeCancelButton", false, true}, Case{"ResumeContinueButton", true, true},
                       Case{"ResumeRestartButton", true, false}}) {
    SCOPED_TRACE(c.answer);
    // Prefs and scenes are set up anew on each pass, since the answer before may have left the
    // menu or changed the saved run.
    engine::Prefs::SetInt(keys::StoryWatched, 0);
    engine::Prefs::SetString(keys::ChapterOne, "Done");
    Start();
    Press("StartButton");
    Press("NewGameButton");
    Frames(1);
    ASSERT_TRUE(Shown("ResumePopup"));
    EXPECT_FALSE(Loaded("Loading"));
    EXPECT_TRUE(engine::Prefs::HasKey(keys::ChapterOne)) << "nothing is cleared before the answer";
    EXPECT_EQ(engine::ModalScope::Top(), Widget<engine::ModalScope>("ResumePopup")) << "the keys move over the question";
    Press(c.answer);
    Frames(12);  // the continue waits a tenth of a second
    EXPECT_EQ(Loaded("Loading"), c.loads);
    EXPECT_EQ(engine::Prefs::HasKey(keys::ChapterOne), c.keepsChapterOne);
    // After the other answers the popup has gone with the menu scene, so checking it would prove
    // nothing. After a cancel the menu is still there and the popup has to close by itself.
    if (!c.loads) {
      EXPECT_FALSE(Shown("ResumePopup"));
    }
  }
}

// The invitation to rate waits for the end of chapter one, comes once a run, and never after rating.
TEST_F(MenuScenesTest, TheRateInvitationComesOnceARunAfterChapterOne) {
  std::vector<std::string> opened;
  // Collects the addresses instead of opening a browser, and reports success to the caller. The
  // callback refers to a local, so it is taken out again at the end of the test.
  engine::Application::SetUrlLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Start();
  EXPECT_FALSE(Shown("RateUsPopup")) << "not before chapter one is done";
  engine::Prefs::SetString(keys::ShowRateUs, "True");
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  ASSERT_TRUE(Shown("RateUsPopup"));
  // Putting it off leaves the Rated key unset. What holds the popup back on the next visit is
  // RateShown, which lasts for the run.
  Press("RateUsLaterButton");
  EXPECT_FALSE(Shown("RateUsPopup"));
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_FALSE(Shown("RateUsPopup")) << "once a run";

  engine::Prefs::DeleteKey(keys::RateShown);  // as the next start of the program does
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  ASSERT_TRUE(Shown("RateUsPopup"));
  Press("RateUsRateButton");
  EXPECT_FALSE(Shown("RateUsPopup"));
  EXPECT_TRUE(engine::Prefs::HasKey(keys::Rated));
  ASSERT_EQ(opened.size(), 1u);
  // A search backwards from position 0 can match only at the very beginning, so this asks whether
  // the address starts with the prefix.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  // With RateShown gone again, Rated is the one thing left that can keep the popup away.
  engine::Prefs::DeleteKey(keys::RateShown);
  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_FALSE(Shown("RateUsPopup")) << "rated, never asked again";
  engine::Application::SetUrlLauncher(nullptr);
}

TEST_F(MenuScenesTest, InGhostModeTheLoadingScreenSaysSo) {
  Start();
  Press("StartButton");
  // The story has not been watched here, yet ghost mode goes straight to the loading screen; New
  // Game would have shown the story first. The enemy's state is set by then, before the level is
  // entered.
  Press("GhostModeButton");
  Frames(2);
  EXPECT_EQ(game::EnemyBehaviourController::instance()->CurrentState(), game::ButcherBehaviourEnum::Ghost);
  EXPECT_TRUE(Shown("GhostModeText"));
}

TEST_F(MenuScenesTest, AFirstNewGameTellsTheStoryFirstAndASkippedStoryGoesOnAtOnce) {
  Start();
  Press("StartButton");
  ASSERT_TRUE(Shown("ChapterPanel"));
  Press("NewGameButton");
  EXPECT_TRUE(Shown("Story"));
  EXPECT_FALSE(Shown("MainMenu"));
  // The key is written when the story begins, not when it ends, so a story that is skipped or
  // broken off still counts as watched.
  EXPECT_TRUE(engine::Prefs::HasKey(keys::StoryWatched));
  Frames(60);
  auto* video = Widget<engine::VideoPlayer>("Story");
  ASSERT_NE(video, nullptr);
  EXPECT_TRUE(video->isPlaying()) << "the story's video plays";
  EXPECT_GT(video->frame(), 0);
  EXPECT_EQ(Widget<engine::RawImage>("StoryVideo")->texture, video->texture());
  // The scene and its menu object share a name. The object was hidden for the story, but the scene
  // stays loaded until the story is over or skipped.
  EXPECT_TRUE(Loaded("MainMenu"));
  Press("SkipStoryButton");
  Frames(2);
  EXPECT_TRUE(Loaded("Loading"));
}

TEST_F(MenuScenesTest, ChapterOneStartsAFreshRunFromThePanel) {
  // A mark left by an earlier run. If it stayed, the new run would begin with chapter two already
  // done. The unwatched story does not hold this start up either.
  engine::Prefs::SetString(keys::ChapterTwo, keys::ChapterDone);
  Start();
  Press("StartButton");
  Press("ChapterOneButton");
  Frames(1);
  EXPECT_TRUE(Loaded("Loading"));
  EXPECT_FALSE(engine::Prefs::HasKey(keys::ChapterTwo)) << "the run starts over";
}

TEST_F(MenuScenesTest, TheChapterPanelMarksTheChaptersReachedAtTheChosenLevel) {
  // Reached chapters are kept per difficulty, and having reached the end of one chapter marks the
  // button of the next. Chapter one on Hard therefore marks button two when Hard is chosen, but
  // not on Normal, and button three stays unmarked.
  engine::Prefs::SetString(keys::Reached(keys::ChapterOne, game::GameQuality::Hard), keys::ReachedValue);
  game::ComplexityController::EnsureFirstStartFlags();
  game::ComplexityController::SetComplexity(game::GameQuality::Normal);
  Start();
  Press("StartButton");
  EXPECT_FALSE(Shown("ChapterTwoButtonReached"));
  EXPECT_TRUE(Shown("PanelNormalChosen"));
  Press("PanelHard");
  EXPECT_TRUE(Shown("PanelHardChosen"));
  EXPECT_FALSE(Shown("PanelNormalChosen"));
  EXPECT_EQ(Widget<engine::Image>("HardButton")->color, Widget<game::MainMenuUIController>("MainMenu")->_selectedComplexityColor)
      << "the menu's own buttons show the same choice";
  EXPECT_TRUE(Shown("ChapterTwoButtonReached"));
  EXPECT_FALSE(Shown("ChapterThreeButtonReached"));
  // A level chosen while the panel is up leaves its reached chapters waiting for a while.
  EXPECT_TRUE(Shown("ChapterTwoButtonWaiting"));
  EXPECT_EQ(Widget<engine::Button>("ChapterTwoButton")->Press(), engine::PressResult::NotInteractable);
  // Long enough for the wait to run out, after which the same button takes the press.
  Frames(5 * 60);
  Press("ChapterTwoButton");
  Frames(1);
  EXPECT_TRUE(Loaded("Loading"));
  // Starting at chapter two stores chapter one as done and leaves chapter two open, so the level
  // begins at the chosen place.
  EXPECT_EQ(engine::Prefs::GetString(keys::ChapterOne), keys::ChapterDone);
  EXPECT_FALSE(engine::Prefs::HasKey(keys::ChapterTwo));
}

TEST_F(MenuScenesTest, TheRatingPromptComesFromTheSecondStartAndAGoodRatingOpensTheStorePage) {
  std::vector<std::string> opened;
  engine::Application::SetUrlLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Start();
  // Written during the first visit, so the next load of the menu finds it and counts as the second
  // start.
  EXPECT_EQ(engine::Prefs::GetInt(keys::HasPlayed), 1);
  EXPECT_FALSE(Shown("RateUs")) << "a first start asks nothing";

  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  ASSERT_TRUE(Shown("RateUs"));
  auto* rating = Widget<game::RatingSystem>("RatingStars");
  Press("Star5");  // the rating it starts at: nothing happens
  // A low rating is taken over by the stars but not stored as rated, and the prompt stays open, so
  // the player can still choose again.
  Press("Star2");
  EXPECT_EQ(rating->rating(), 2);
  EXPECT_FALSE(engine::Prefs::HasKey(keys::HasRated));
  EXPECT_TRUE(opened.empty());
  // The stars change size over several frames. The first child of a star is its lit part, which
  // must end at exactly 1 when lit and 0 when not.
  Frames(20);
  EXPECT_EQ(Named("Star3")->transform().GetChild(0)->localScale().x, 0.0f) << "two stars lit";
  EXPECT_EQ(Named("Star2")->transform().GetChild(0)->localScale().x, 1.0f);
  // Four stars are enough without the full five: the rating is stored, the prompt closes and the
  // page opens once.
  Press("Star4");
  EXPECT_EQ(engine::Prefs::GetInt(keys::HasRated), 1);
  EXPECT_FALSE(Shown("RateUs"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  EXPECT_TRUE(engine::Log::Contains("4 stars"));

  engine::SceneManager::LoadScene("MainMenu");
  Frames(2);
  EXPECT_FALSE(Shown("RateUs")) << "rated once, never asked again";
  engine::Application::SetUrlLauncher(nullptr);
}

}  // namespace
