#pragma once
// The one entry point through which the level's code talks to the in-game screens. It relays
// to the panels, wires the panels' buttons to gameplay, runs the timed help message, restarts the
// game, the chapter, or returns to the main menu, and re-applies the language on the panels that
// draw localized parts. What is shown lives in the panels.
//
// The pause model: a panel that covers the game (task list, options, readers, item viewer, the
// in-game fear-ward popup) sets the time scale to 0 when shown and to 1 when closed; there is no
// nesting count, so closing any of them resumes the game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingelton.h"
#include "game/localization/LocalizatedText.h"
#include "game/localization/Localization.h"
#include "game/ui/EffectUIController.h"
#include "game/ui/GameOverScreenUIController.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/InventoryUIController.h"
#include "game/ui/NoteUIController.h"
#include "game/ui/Popups.h"
#include "game/ui/TaskUIController.h"
#include "game/ui/WinScreenUIController.h"
#include "game/ui/menu/OptionsUIController.h"
#include "game/world/Item.h"

namespace engine {
struct Sprite;
}

namespace game {

class Book;
class SpriteAnimationController;

// A pause popup standing in for the options panel in a level that has none: the same ways out.
class InGameOptions : public engine::Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  virtual void LocalisationUpdate() {}
  engine::Event<> OnBackButton;
  engine::Event<> OnMainMenuButton;
};

// A component that starts the tutorial after the opening scene; the tutorial itself is scene
// data of the levels that have one.
class InGameTutorial : public engine::Component {
 public:
  virtual void StartTutorial() = 0;
};

class UIController : public SceneSingelton<UIController> {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // HUD and interaction.
  void ShownGamePlay();
  void HideGamePlay();
  void ShownActionButton();
  void ShownPickUpButton();
  void ShownHideButton();
  void ShownUnHideButton();
  void ShownInteractButton(std::shared_ptr<const engine::Sprite> sprite);
  void HideInteractButton();
  void IncreaseUIDot();
  void DecreaseUIDot();
  void Iteracttion();
  void ShownLampButton();
  void HideLampButton();
  void ChangeLightButton(bool enable);
  void SwitchLampState();
  void ShownNecessary(SpriteAnimationController* anim);
  void AnimateNoizeIndecator();
  void OnPlayerHide();
  void OnPlayerUnHide();
  void ShownMassage(std::string text, float preDelay);
  void ShownSaveIndecator(bool autoDeactivate, float time);
  void HideSaveIndecator();
  void ShowFearWard();
  void HideFearWard() {}
  void UpdateFearWardCount();
  void EnableHelp(bool enable, float delay, float duration, std::string text);

  // Panels.
  void ShownTaskManager();
  void HideTaskManager();
  void AddTaskText(const LocalizatedText& text);
  void DeleteTaskText(const LocalizatedText& text);
  void DeleteTaskTexts();
  void ActivateSecondSightButton();
  void DeactivateSecondSightButton();
  void UseSecondSight();
  void AddInventoryItem(const ItemPtr& item);
  void DellInventoryItem(const ItemPtr& item);
  void ShownInventory();
  void HideInventory();
  void ShowNote(const std::string& text);
  void ShownBook(Book* book, std::function<void()> callback);
  void HideBook();
  // The options panel of a level that has one, set once it is built (it replaces the pause popup).
  void SetOptionsPanel(OptionsUIController* options);
  void ShownOptions();
  void HideOptions();
  void OpenMainMenu();
  void LocalizationUpdate();

  // Death, win and scripted scenes.
  void GameOver(DeathType deathType);
  void ActivateSaveGameButton();
  void DeactivateSaveGameButton();
  void DisableDeathPanel();
  void RestartGame();
  void Restart();
  void RestartWhitSaveGame();
  void ShownGameWin();
  void EyeAnimation(bool sleep, float speed, float delay);
  void StartFearEffect();
  void StopFearEffect();
  void OnCatSceneStart();
  void OnCatSceneEnd();

  // The level starts frozen until the loading screen lets it go; a level without a loading
  // screen (the test arena) switches this off.
  bool _freezeOnStart = true;

  engine::Ref<NoteUIController> _noteUIController;
  engine::Ref<TaskUIController> _taskUIController;
  engine::Ref<InventoryUIController> _inventoryUIController;
  engine::Ref<GameScreenUIController> _gameScreenUIController;
  engine::Ref<GameOverScreenUIController> _gameOverScreenUIController;
  engine::Ref<WinScreenUIController> _winScreenUIController;
  engine::Ref<EffectUIController> _effectUIController;
  engine::Ref<BookReadUIController> _bookReadUIController;
  engine::Ref<OptionsUIController> _optionsUIController;
  // Used when the level has no options panel.
  engine::Ref<InGameOptions> _pausePopup;
  engine::Ref<InGameTutorial> _tutorialController;
  engine::Ref<ExitPopup> _exitPopup;

  // What the player sees now, for the state dump: "GameScreen", "Inventory", "TaskList", …
  std::vector<std::string> VisiblePanels() const;
  // The quest message or help text on screen, empty when none.
  std::string ShownMessage() const;
  bool FearEffectActive() const { return _fearEffect; }
  bool GameOverShown() const { return _gameOver; }
  bool EyesClosed() const { return _eyesClosed; }
  // The items the inventory strip shows, in the order they came.
  std::vector<ItemPtr> InventoryItems() const;
  int InventoryCount() const { return static_cast<int>(InventoryItems().size()); }
  // The task lines in the order they came (kept also when the level has no task list).
  std::vector<LocalizatedText> TaskTexts() const;
  bool SecondSightButtonActive() const { return _secondSightButton; }
  bool SaveGameButtonActive() const { return _saveGameButton; }
  // The last note opened, and the book being read (null when none).
  const std::string& NoteShown() const { return _note; }
  Book* BookShown() const { return _book; }
  int HideOptionsCount() const { return _hideOptionsCounter; }
  int HideJournalCount() const { return _hideJournalCounter; }

 private:
  engine::Routine DoShowHelp(std::string text, float delay, float duration);
  engine::Routine HideHelpMessage(float duration);

  bool OptionsShown() const;
  void WireOptions();
  std::shared_ptr<engine::AsyncOperation> _sceneLoading;
  // Each line by the object it shows (its identity) with a copy to read.
  std::vector<std::pair<const LocalizatedText*, LocalizatedText>> _taskTexts;
  bool _secondSightButton = false;
  bool _saveGameButton = false;
  std::string _note;
  Book* _book = nullptr;
  std::function<void()> _bookClosed;
  int _hideOptionsCounter = 0;
  int _hideJournalCounter = 0;
  bool _fearEffect = false;
  bool _gameOver = false;
  bool _eyesClosed = false;
  engine::Ref<Localization> _localization;
};

}  // namespace game
