#pragma once
// The one entry point through which the level's code talks to the in-game screens. It relays to
// the panels and wires the HUD's buttons to the player. Panels that are not built yet (inventory,
// death and win panels, task list, options) are announced with one
// warning per operation, and the operations record what they were asked so the state stays
// observable.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingelton.h"
#include "game/localization/LocalizatedText.h"
#include "game/world/Item.h"
#include "game/ui/EffectUIController.h"
#include "game/ui/GameScreenUIController.h"

namespace engine {
struct Sprite;
}

namespace game {

class Book;
class GameScreenUIController;
class SpriteAnimationController;

class UIController : public SceneSingelton<UIController> {
 public:
  void Awake() override;
  void Start() override;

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
  void EnableHelp(bool enable, float delay, float duration, std::string text);

  // Inventory strip.
  void AddInventoryItem(const ItemPtr& item);
  void DellInventoryItem(const ItemPtr& item);

  // Task list, hint button and readers.
  void ShownTaskManager();
  void AddTaskText(const LocalizatedText& text);
  void DeleteTaskText(const LocalizatedText& text);
  void DeleteTaskTexts();
  void ShownSaveIndecator(bool autoDeactivate, float time);
  void ActivateSecondSightButton();
  void DeactivateSecondSightButton();
  void UseSecondSight();
  void ShowNote(std::string text);
  void ShownBook(Book* book, std::function<void()> callback);

  // Death panel.
  void ActivateSaveGameButton();
  void DeactivateSaveGameButton();
  void DisableDeathPanel();
  void RestartWhitSaveGame();

  // Death and effects.
  void GameOver(DeathType deathType);
  void EyeAnimation(bool sleep, float speed, float delay);
  void StartFearEffect();
  void StopFearEffect();

  // The level starts frozen until the loading screen lets it go; a level without a loading
  // screen (the test arena) switches this off.
  bool _freezeOnStart = true;
  engine::Ref<GameScreenUIController> _gameScreenUIController;
  engine::Ref<EffectUIController> _effectUIController;

  // Observable state of the panels not built yet.
  bool FearEffectActive() const { return _fearEffect; }
  bool GameOverShown() const { return _gameOver; }
  bool EyesClosed() const { return _eyesClosed; }
  int InventoryCount() const { return static_cast<int>(_inventory.size()); }
  // The items the inventory strip would show, in the order they came.
  const std::vector<ItemPtr>& InventoryItems() const { return _inventory; }
  // The task lines the task list would show, in the order they came.
  const std::vector<LocalizatedText>& TaskTexts() const { return _taskTexts; }
  bool SecondSightButtonActive() const { return _secondSightButton; }
  bool SaveGameButtonActive() const { return _saveGameButton; }
  const std::string& NoteShown() const { return _note; }
  Book* BookShown() const { return _book; }
  // Closes the book reader (its close button), running the book's callback.
  void HideBook();

 private:
  engine::Routine DoShowHelp(std::string text, float delay, float duration);
  engine::Routine HideHelpMessage(float duration);
  void NotBuiltYet(std::string_view operation);

  std::set<std::string, std::less<>> _warned;
  bool _fearEffect = false;
  bool _gameOver = false;
  bool _eyesClosed = false;
  std::vector<ItemPtr> _inventory;
  std::vector<LocalizatedText> _taskTexts;
  bool _secondSightButton = false;
  bool _saveGameButton = false;
  std::string _note;
  Book* _book = nullptr;
  std::function<void()> _bookClosed;
};

}  // namespace game
