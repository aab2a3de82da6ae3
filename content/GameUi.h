#pragma once
// The in-game interface of a level, built in code: the HUD, the inventory strip, every panel and
// popup of the game level, the subtitles and the hint's markers, with their art from assets/ui.
//
// Tree (names are stable; tests and the automation driver press buttons by them):
//   Canvas
//     GameScreen    LookPad, MoveStick, InteractButton, LampButton, FearWardButton (FearWardCount,
//                   FearWardRefill), JournalButton (JournalBadge), OptionsButton, NoiseIndicator,
//                   UIDot, Necessary, HelpPopup, Message, SaveIndicator, SaveGhostIndicator,
//                   NoEnemyText
//     Inventory     the strip; slots "InventorySlot" with an "Icon"
//     Subtitles     SubtitleBar with SubtitleText, SubtitleLeft, SubtitleRight
//     Pointers      the hint's markers
//   (each panel's controller sits on a holder that stays active; the panel is its child)
//     ItemViewer/ItemDescription  ItemDescriptionText, ItemModel, ItemDescriptionClose
//     TaskManager/TaskList        TaskLines, HintButton, HintTip, TaskListBack
//     NoteReader/Note             NoteText, NoteClose
//     BookReader/Book             BookLeftPage, BookRightPage, BookPicture, BookBack, BookClose
//     PauseMenu/PausePopup        PauseResume, PauseMainMenu, SubtitlesToggle
//     FearWardPopup FearWardGet, FearWardCountdown, FearWardPopupCount, FearWardClose
//     DeathBlood, DeathScreen/DeathPanel  RestartGameButton, RestartChapterButton, BackToMenuButton
//     WinScreen/WinPanel          RestartNormalButton, RestartHardButton, RestartInsaneButton
//     ExitPopup     ExitYes, ExitNo
//   UIController    UIController, EffectUIController, ScreenFader
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class AudioClip;
class Button;
class GameObject;
}  // namespace engine

namespace game {
class EffectUIController;
class GameScreenUIController;
class PointersController;
class SubtitleController;
class TutorialController;
class UIController;
}  // namespace game

namespace content {

struct GameUiParts {
  game::UIController* ui = nullptr;
  game::GameScreenUIController* screen = nullptr;
  game::EffectUIController* effects = nullptr;
  game::SubtitleController* subtitles = nullptr;
  game::PointersController* pointers = nullptr;
  engine::GameObject* lookPad = nullptr;
  engine::Button* fearWardRefill = nullptr;
};

// `freezeOnStart`: the level waits for the loading screen to let time run. The UI controller goes
// on `hub` when given (a level file places it), else on a new object named "UIController".
// `click`: the buttons' click sound (a silent placeholder when not given).
GameUiParts BuildGameUi(engine::GameObject* hub, bool freezeOnStart,
                        std::shared_ptr<const engine::AudioClip> click = nullptr);

// The tutorial's hints, on the game screen of `ui`'s HUD beside what each is about (hidden until the
// tutorial shows them), and the controls the tutorial listens to.
void BuildTutorialHints(game::TutorialController& tutorial, game::UIController& ui);

}  // namespace content
