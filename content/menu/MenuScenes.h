#pragma once
// The screens around the game, built in code and placed by the level files of the start scene, the
// main menu, the loading screen and the achievement list (content/levels/Start.json, ...); and
// the options panel that the menu and the game level both show.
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
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {
class OptionsUIController;
class ShopMenuUIController;
class UIController;
}

namespace content::menu {

struct MenuSceneOptions {
  // Where the music, sounds and pictures are; silent placeholders without it.
  std::optional<std::filesystem::path> assetDirectory;
  // The game's store page (the rating prompt opens it) and its web site (a link of the menu);
  // only https addresses are opened.
  std::string storePage;
  std::string website;
};

// Each builds its screen on `canvas`, which becomes the screen's canvas.
void BuildMainMenu(engine::GameObject& canvas, const MenuSceneOptions& options);
void BuildLoadingScreen(engine::GameObject& canvas);
void BuildAchievementList(engine::GameObject& canvas);
// The game level's options: the panel on a canvas of its own, made the options of the level's
// hub (`hud`), which opens it with the HUD's options button, Esc or the pad's Start.
void BuildLevelOptions(engine::GameObject& canvas, game::UIController* hud, const MenuSceneOptions& options);
// The skin shop: the seven skins on figures of the Butcher in a lit row (a 3D stage of its own,
// with its camera, shown with the shop), each with its wear button. `cover` is hidden while the
// shop is up. Objects: Shop (ShopMenuUIController) with <Skin>Slot, <Skin>WearButton, <Skin>Worn,
// ShopBackButton; ShopStage with ShopCamera and Figure<Skin> figures.
game::ShopMenuUIController* BuildShop(engine::Transform* canvas, std::vector<engine::GameObject*> cover,
                                     const MenuSceneOptions& options);
// The star rating prompt in a corner of `parent` (RateUs, RatingStars with Star1…Star5), hidden
// until a later start.
void BuildRatingPrompt(engine::Transform* parent, const MenuSceneOptions& options);

// The options panel under a canvas. In a game level it pauses the game and offers the way back
// to the menu. Objects: Options → OptionsPanel with MusicToggle, SoundsToggle, VibrationToggle,
// BrightnessSlider, SensitivitySlider, LanguageSlider, OptionsBackButton, OptionsMainMenuButton.
game::OptionsUIController* BuildOptionsPanel(engine::Transform& canvas, const MenuSceneOptions& options);

}  // namespace content::menu
