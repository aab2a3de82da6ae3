#pragma once
// The scenes around the game: the start scene, the main menu, the loading screen and the
// achievement list; and the options panel that the menu and the game level both show.
//
// Start ("Start")       StartPoint (ApplicationStartPoint), EnemyBehaviour (the enemy mode holder)
// "MainMenu"            MenuCanvas → MainMenu (MainMenuUIController) with StartButton,
//                       OptionsButton, AchievementsButton, StoryButton, ShopButton, ExitButton,
//                       NormalButton, HardButton, InsaneButton; Options (see BuildOptionsPanel);
//                       PrivacyPopup (AcceptPrivacyButton, ClosePrivacyButton); FearWardIntro
//                       (FearWardGotItButton); Story (SkipStoryButton)
// "Loading"             LoadingCanvas → LoadingScreen (LodingScreenUIController) with
//                       LoadingBar, LoadingImage, TapText, ContinueButton, GhostModeText;
//                       LoadingController
// "Achievements"        AchievementsCanvas → AchievementList (AchievementUI) with
//                       CloseAchievementsButton and one row per achievement
//                       ("Row" + its id); Achievements (the container) with one child per
//                       achievement
#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"

namespace game {
class OptionsUIController;
}

namespace content::menu {

inline constexpr const char* kStartScene = "Start";

struct MenuSceneOptions {
  // Where the music, sounds and pictures are; silent placeholders without it.
  std::optional<std::filesystem::path> assetDirectory;
};

void RegisterMenuScenes(const MenuSceneOptions& options = {});

// The options panel under a canvas. In a game level it pauses the game and offers the way back
// to the menu. Objects: Options → OptionsPanel with MusicToggle, SoundsToggle, VibrationToggle,
// BrightnessSlider, SensitivitySlider, LanguageSlider, OptionsBackButton, OptionsMainMenuButton.
game::OptionsUIController* BuildOptionsPanel(engine::Transform& canvas, const MenuSceneOptions& options);

}  // namespace content::menu
