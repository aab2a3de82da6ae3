#include "game/ui/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/PlayerController.h"
#include "game/player/SecondSight.h"
#include "game/progress/SaveGameProgress.h"
#include "game/ui/GameScreenUIController.h"

namespace game {

void UIController::Awake() { InitSingelton(); }

void UIController::Start() {
  if (auto* screen = _gameScreenUIController.get()) {
    screen->OnInteractButtonClick.Subscribe([this] { Iteracttion(); }, this);
    screen->OnLampButtonClick.Subscribe([this] { SwitchLampState(); }, this);
    screen->OnTaskMangeButtonClick.Subscribe([this] { ShownTaskManager(); }, this);
    screen->OnOptionsButtonClick.Subscribe([this] { NotBuiltYet("ShownOptions"); }, this);
  }
  if (_freezeOnStart) engine::Time::SetTimeScale(0.0f);
}

void UIController::NotBuiltYet(std::string_view operation) {
  if (_warned.contains(operation)) return;
  _warned.emplace(operation);
  engine::Log::Warning("UIController: " + std::string(operation) + " has no panel yet (not built yet)");
}

#define FIVELOCKS_RELAY(call)                                 \
  do {                                                        \
    if (auto* screen = _gameScreenUIController.get()) screen->call; \
  } while (false)

void UIController::ShownGamePlay() { FIVELOCKS_RELAY(Show()); }
void UIController::HideGamePlay() { FIVELOCKS_RELAY(Hide()); }
void UIController::ShownActionButton() { FIVELOCKS_RELAY(ShownActionButton()); }
void UIController::ShownPickUpButton() { FIVELOCKS_RELAY(ShownPickUpButton()); }
void UIController::ShownHideButton() { FIVELOCKS_RELAY(ShownHideButton()); }
void UIController::ShownUnHideButton() { FIVELOCKS_RELAY(ShownUnHideButton()); }
void UIController::ShownInteractButton(std::shared_ptr<const engine::Sprite> sprite) {
  FIVELOCKS_RELAY(ShownInteractButton(std::move(sprite)));
}
void UIController::HideInteractButton() { FIVELOCKS_RELAY(HideInteractButton()); }
void UIController::IncreaseUIDot() { FIVELOCKS_RELAY(UIDotActivate()); }
void UIController::DecreaseUIDot() { FIVELOCKS_RELAY(UIDotDeactivate()); }
void UIController::ShownLampButton() { FIVELOCKS_RELAY(ShownLampButton()); }
void UIController::HideLampButton() { FIVELOCKS_RELAY(HideLampButton()); }
void UIController::ChangeLightButton(bool enable) { FIVELOCKS_RELAY(ChangeLightButton(enable)); }
void UIController::ShownNecessary(SpriteAnimationController* anim) { FIVELOCKS_RELAY(ShownNecessary(anim)); }
void UIController::AnimateNoizeIndecator() { FIVELOCKS_RELAY(AnimateNoizeIndicator()); }
void UIController::OnPlayerHide() { FIVELOCKS_RELAY(OnPlayerHide()); }
void UIController::OnPlayerUnHide() { FIVELOCKS_RELAY(OnPlayerUnHide()); }
void UIController::ShownMassage(std::string text, float preDelay) { FIVELOCKS_RELAY(ShownMassage(std::move(text), preDelay)); }

#undef FIVELOCKS_RELAY

void UIController::Iteracttion() {
  if (auto* player = PlayerController::Instance()) player->Interact();
}

void UIController::SwitchLampState() {
  if (auto* player = PlayerController::Instance()) player->SwitchLampState();
}

void UIController::EnableHelp(bool enable, float delay, float duration, std::string text) {
  if (!enable) {
    if (auto* screen = _gameScreenUIController.get()) screen->EnableHelp(false, text);
    return;
  }
  StartRoutine(DoShowHelp(std::move(text), delay, duration));
}

engine::Routine UIController::DoShowHelp(std::string text, float delay, float duration) {
  co_await engine::WaitRealtime(delay);
  // Whichever help message is due first wins: it ends the others still waiting. Stopping every
  // routine of this controller stops this one too, so finish the work with what is on the frame.
  auto* screen = _gameScreenUIController.get();
  StopAllRoutines();
  if (screen) screen->EnableHelp(true, text);
  if (duration > 0.0f) StartRoutine(HideHelpMessage(duration));
}

engine::Routine UIController::HideHelpMessage(float duration) {
  co_await engine::WaitRealtime(duration);
  if (auto* screen = _gameScreenUIController.get()) screen->EnableHelp(false, "");
}

void UIController::AddInventoryItem(const ItemPtr& item) {
  if (!item) return;
  _inventory.push_back(item);
  NotBuiltYet("AddInventoryItem");
}

void UIController::DellInventoryItem(const ItemPtr& item) {
  if (!item) return;
  std::erase(_inventory, item);
  NotBuiltYet("DellInventoryItem");
}

void UIController::GameOver(DeathType /*deathType*/) {
  _gameOver = true;
  NotBuiltYet("GameOver");
  if (auto* screen = _gameScreenUIController.get()) screen->Hide();
  if (auto* progress = SaveGameProgress::Instance()) progress->OnGameOver();
}

void UIController::EyeAnimation(bool sleep, float speed, float delay) {
  _eyesClosed = sleep;
  if (auto* effects = _effectUIController.get()) effects->EyeAnim(sleep, speed, delay);
}

void UIController::StartFearEffect() {
  _fearEffect = true;
  if (auto* effects = _effectUIController.get()) effects->StartFearEffect();
}

void UIController::StopFearEffect() {
  _fearEffect = false;
  if (auto* effects = _effectUIController.get()) effects->StopFearEffect();
}

}  // namespace game

namespace game {

void UIController::ShownTaskManager() {
  NotBuiltYet("ShownTaskManager");
  if (auto* sight = SecondSight::Instance()) sight->OnOpenTaskManager();
}

void UIController::AddTaskText(const LocalizatedText& text) {
  _taskTexts.push_back(text);
  NotBuiltYet("AddTaskText");
}

void UIController::DeleteTaskText(const LocalizatedText& text) {
  auto same = [&](const LocalizatedText& line) { return line.EngText() == text.EngText() && line.RusText() == text.RusText(); };
  if (auto it = std::find_if(_taskTexts.begin(), _taskTexts.end(), same); it != _taskTexts.end()) _taskTexts.erase(it);
}

void UIController::DeleteTaskTexts() { _taskTexts.clear(); }

void UIController::ShownSaveIndecator(bool /*autoDeactivate*/, float /*time*/) { NotBuiltYet("ShownSaveIndecator"); }

void UIController::ActivateSecondSightButton() { _secondSightButton = true; }
void UIController::DeactivateSecondSightButton() { _secondSightButton = false; }

void UIController::UseSecondSight() {
  if (auto* sight = SecondSight::Instance()) sight->Outline();
}

void UIController::ShowNote(std::string text) {
  _note = std::move(text);
  NotBuiltYet("ShowNote");
}

void UIController::ShownBook(Book* book, std::function<void()> callback) {
  _book = book;
  _bookClosed = std::move(callback);
  NotBuiltYet("ShownBook");
}

void UIController::HideBook() {
  _book = nullptr;
  if (auto closed = std::move(_bookClosed)) closed();
}

void UIController::ActivateSaveGameButton() { _saveGameButton = true; }
void UIController::DeactivateSaveGameButton() { _saveGameButton = false; }
void UIController::DisableDeathPanel() { _gameOver = false; }

void UIController::RestartWhitSaveGame() {
  if (auto* progress = SaveGameProgress::Instance()) progress->ResumeGame();
}

}  // namespace game
