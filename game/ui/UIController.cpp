/*
 * Joins the level's UI panels to the rest of the game. Clicks come in as panel events, subscribed
 * in Start and dropped in OnDestroy, and go on to the player, QuestLink or another panel; calls
 * from the game go out to the panel concerned and are passed over when it is absent. Some state,
 * such as the task texts, the note and the death flag, is also kept here, so it holds without its
 * panel. Help messages run as routines that cancel one another.
 */
#include "game/ui/UIController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/ui/QuestLink.h"
#include "game/world/Book.h"

namespace game {

void UIController::Awake() { InitSingelton(); }

void UIController::Start() {
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLocalization.Subscribe([this] { LocalizationUpdate(); }, this);
    _localization = engine::Ref<Localization>(localization);
  }
  if (auto* screen = _gameScreenUIController.get()) {
    screen->OnInteractButtonClick.Subscribe([this] { Iteracttion(); }, this);
    screen->OnTaskMangeButtonClick.Subscribe([this] { ShownTaskManager(); }, this);
    screen->OnLampButtonClick.Subscribe([this] { SwitchLampState(); }, this);
    screen->OnOptionsButtonClick.Subscribe([this] { ShownOptions(); }, this);
  }
  if (auto* death = _gameOverScreenUIController.get()) {
    death->OnRestartGameButtonClick.Subscribe([this] { RestartGame(); }, this);
    death->OnRestartChapterButtonClick.Subscribe([this] { RestartWhitSaveGame(); }, this);
  }
  if (auto* tasks = _taskUIController.get()) tasks->OnSecondSightClick.Subscribe([this] { UseSecondSight(); }, this);
  if (auto* win = _winScreenUIController.get()) win->OnRestartButtonClick.Subscribe([this] { RestartGame(); }, this);
  WireOptions();
  if (auto* tasks = _taskUIController.get()) tasks->OnBackButtonClick.Subscribe([this] { HideTaskManager(); }, this);
  if (auto* screen = _gameScreenUIController.get()) StartRoutine(screen->FearWardLock());
  if (_freezeOnStart) engine::Time::SetTimeScale(0.0f);
}

void UIController::OnDestroy() {
  // The panels die with the level; the localization lives on (unless the application quits).
  if (auto* localization = _localization.get()) localization->OnChangeLocalization.UnsubscribeOwner(this);
  if (auto* screen = _gameScreenUIController.get()) {
    screen->OnInteractButtonClick.UnsubscribeOwner(this);
    screen->OnTaskMangeButtonClick.UnsubscribeOwner(this);
    screen->OnLampButtonClick.UnsubscribeOwner(this);
    screen->OnOptionsButtonClick.UnsubscribeOwner(this);
  }
  if (auto* death = _gameOverScreenUIController.get()) {
    death->OnRestartGameButtonClick.UnsubscribeOwner(this);
    death->OnRestartChapterButtonClick.UnsubscribeOwner(this);
  }
  if (auto* tasks = _taskUIController.get()) {
    tasks->OnSecondSightClick.UnsubscribeOwner(this);
    tasks->OnBackButtonClick.UnsubscribeOwner(this);
  }
  if (auto* win = _winScreenUIController.get()) win->OnRestartButtonClick.UnsubscribeOwner(this);
  // Either may hold handlers, depending on which one WireOptions found, so both are cleared.
  if (auto* options = _optionsUIController.get()) {
    options->OnBackButton.UnsubscribeOwner(this);
    options->OnMainMenuButton.UnsubscribeOwner(this);
  }
  if (auto* pause = _pausePopup.get()) {
    pause->OnBackButton.UnsubscribeOwner(this);
    pause->OnMainMenuButton.UnsubscribeOwner(this);
  }
}

// Runs one call on the game screen, or nothing when there is none; the arguments are then not
// evaluated, so nothing is moved from. The do/while makes it a single statement that takes a
// semicolon. Commas inside the call's own parentheses, as in ShowSaveIndecator(autoDeactivate,
// time), do not split the macro argument.
#define FIVELOCKS_RELAY(call)                                         \
  do {                                                                \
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
void UIController::ShownSaveIndecator(bool autoDeactivate, float time) {
  FIVELOCKS_RELAY(ShowSaveIndecator(autoDeactivate, time));
}
void UIController::HideSaveIndecator() { FIVELOCKS_RELAY(HideSaveIndecator()); }
void UIController::ShowFearWard() { FIVELOCKS_RELAY(ShowFearWard()); }
void UIController::UpdateFearWardCount() { FIVELOCKS_RELAY(UpdateFearWardCount()); }

#undef FIVELOCKS_RELAY

void UIController::Iteracttion() {
  if (auto* player = PlayerController::Instance()) player->Interact();
}

void UIController::SwitchLampState() {
  if (auto* player = PlayerController::Instance()) player->SwitchLampState();
}

// Turning help off acts at once, with delay and duration ignored; turning it on goes through
// DoShowHelp, even for a delay of 0.
void UIController::EnableHelp(bool enable, float delay, float duration, std::string text) {
  if (!enable) {
    if (auto* screen = _gameScreenUIController.get()) screen->EnableHelp(false, text);
    return;
  }
  StartRoutine(DoShowHelp(std::move(text), delay, duration));
}

// The text is taken by value because the routine outlives the call that started it. With delay 2
// and duration 5 the message appears at 2 s and goes at 7 s; if another falls due at 4 s, it stops
// the first one's hide timer and its own duration counts from there.
engine::Routine UIController::DoShowHelp(std::string text, float delay, float duration) {
  // Real time, so help still appears and goes while the task list or _freezeOnStart holds the time
  // scale at 0.
  co_await engine::WaitRealtime(delay);
  // Whichever help message is due first wins: it ends the others still waiting (and the
  // fear-ward lock, if it still waits). Stopping every routine of this controller stops this one
  // too, so finish the work with what is on the frame.
  auto* screen = _gameScreenUIController.get();
  StopAllRoutines();
  if (screen) screen->EnableHelp(true, text);
  // Started after StopAllRoutines, which would otherwise end this timer as well. A duration of 0
  // or less leaves the message up until another call changes it.
  if (duration > 0.0f) StartRoutine(HideHelpMessage(duration));
}

engine::Routine UIController::HideHelpMessage(float duration) {
  co_await engine::WaitRealtime(duration);
  if (auto* screen = _gameScreenUIController.get()) screen->EnableHelp(false, "");
}

// --- Panels ---

void UIController::ShownTaskManager() {
  if (auto* tasks = _taskUIController.get()) tasks->Show();
  QuestLink::OnOpenTaskManager();
}

void UIController::HideTaskManager() {
  // Closings are counted over this controller's life: the first two pass quietly, the third and
  // later ones log.
  ++_hideJournalCounter;
  if (_hideJournalCounter > 2) engine::Log::Info("show ads");
  if (auto* tasks = _taskUIController.get()) tasks->Hide();
  QuestLink::OnCloseTaskManager();
}

// The address identifies a task, and the copy beside it holds the words for TaskTexts, which thus
// works without a panel. A second add of the same object leaves one entry here, and the panel
// makes its own check.
void UIController::AddTaskText(const LocalizatedText& text) {
  const bool shown = std::any_of(_taskTexts.begin(), _taskTexts.end(), [&](const auto& line) { return line.first == &text; });
  if (!shown) _taskTexts.emplace_back(&text, text);
  if (auto* tasks = _taskUIController.get()) tasks->AddQuestText(text);
}

void UIController::DeleteTaskText(const LocalizatedText& text) {
  // Matches by address, so the caller must pass the very object it added; a copy removes nothing.
  std::erase_if(_taskTexts, [&](const auto& line) { return line.first == &text; });
  if (auto* tasks = _taskUIController.get()) tasks->DeleteQuestText(text);
}

void UIController::DeleteTaskTexts() {
  _taskTexts.clear();
  if (auto* tasks = _taskUIController.get()) tasks->DeleteTaskTexts();
}

std::vector<LocalizatedText> UIController::TaskTexts() const {
  std::vector<LocalizatedText> out;
  for (const auto& line : _taskTexts) out.push_back(line.second);
  return out;
}

void UIController::ActivateSecondSightButton() {
  _secondSightButton = true;
  if (auto* tasks = _taskUIController.get()) tasks->ActivateSecondSightButton();
}

void UIController::DeactivateSecondSightButton() {
  _secondSightButton = false;
  if (auto* tasks = _taskUIController.get()) tasks->DeactivateSecondSightButton();
}

void UIController::UseSecondSight() { QuestLink::UseSecondSight(); }

void UIController::AddInventoryItem(const ItemPtr& item) {
  if (auto* inventory = _inventoryUIController.get()) inventory->AddToInventory(item);
}

void UIController::DellInventoryItem(const ItemPtr& item) {
  if (auto* inventory = _inventoryUIController.get()) inventory->DeleteFromInventory(item);
}

std::vector<ItemPtr> UIController::InventoryItems() const {
  std::vector<ItemPtr> out;
  // Empty slots are left out, so a position in the result need not match the slot's position.
  if (auto* inventory = _inventoryUIController.get())
    for (const auto& slot : inventory->Items())
      if (slot) out.push_back(slot->Item());
  return out;
}

void UIController::ShownInventory() {
  if (auto* inventory = _inventoryUIController.get()) inventory->Show();
}

void UIController::HideInventory() {
  if (auto* inventory = _inventoryUIController.get()) inventory->Hide();
}

void UIController::ShowNote(const std::string& text) {
  _note = text;
  if (auto* note = _noteUIController.get()) note->Open(text);
}

// The callback tells the caller that the book is closed. With a null book it runs at once, so a
// caller that waits for it can go on; an empty callback is allowed.
void UIController::ShownBook(Book* book, std::function<void()> callback) {
  if (!book) {
    if (callback) callback();
    return;
  }
  _book = book;
  _bookClosed = std::move(callback);
  // Closing the reader closes the book in the world.
  auto closed = [self = engine::Ref<UIController>(this)] {
    // The reader may hold this closure longer than the controller lives, so it goes through a Ref
    // and does nothing once that is empty.
    auto* ui = self.get();
    if (!ui) return;
    ui->_book = nullptr;
    // Moved into a local before it runs: a callback that opens the next book sets _bookClosed
    // anew, and that must not destroy the function still running. _book is cleared beforehand for
    // a like reason, or the new book would be wiped.
    if (auto done = std::move(ui->_bookClosed)) done();
  };
  if (auto* reader = _bookReadUIController.get())
    reader->Shown(*book, std::move(closed));
}

void UIController::HideBook() {
  // With the reader open, only the reader is hidden; clearing _book and running the callback is
  // left to the closure it got in ShownBook.
  if (auto* reader = _bookReadUIController.get(); reader && reader->IsShown()) {
    reader->Hide();
    return;
  }
  // No reader on screen: the book still has to close.
  _book = nullptr;
  if (auto done = std::move(_bookClosed)) done();
}

void UIController::SetOptionsPanel(OptionsUIController* options) {
  _optionsUIController = engine::Ref<OptionsUIController>(options);
  WireOptions();
}

// The back and main-menu buttons of the options panel, or of the pause popup standing in for it;
// wired once whichever of start-up and the panel's arrival comes first.
void UIController::WireOptions() {
  // Handlers are removed before new ones are added, so a second run makes no duplicates; otherwise
  // one click on back would call HideOptions twice and raise its counter by 2. The popup is
  // cleared even when the panel takes over: if Start wired the popup and SetOptionsPanel brings
  // the panel later, only the panel stays wired.
  for (InGameOptions* pause : {_pausePopup.get()})
    if (pause) {
      pause->OnBackButton.UnsubscribeOwner(this);
      pause->OnMainMenuButton.UnsubscribeOwner(this);
    }
  if (auto* options = _optionsUIController.get()) {
    options->OnBackButton.UnsubscribeOwner(this);
    options->OnMainMenuButton.UnsubscribeOwner(this);
    options->OnBackButton.Subscribe([this] { HideOptions(); }, this);
    options->OnMainMenuButton.Subscribe([this] { OpenMainMenu(); }, this);
  } else if (auto* pause = _pausePopup.get()) {
    pause->OnBackButton.Subscribe([this] { HideOptions(); }, this);
    pause->OnMainMenuButton.Subscribe([this] { OpenMainMenu(); }, this);
  }
}

void UIController::ShownOptions() {
  // The panel wins over the popup when both exist; HideOptions and OptionsShown choose the same
  // way, so the three agree on which one is open.
  if (auto* options = _optionsUIController.get())
    options->Shown();
  else if (auto* pause = _pausePopup.get())
    pause->Show();
}

void UIController::HideOptions() {
  ++_hideOptionsCounter;
  if (_hideOptionsCounter >= 3) engine::Log::Info("watch ads");
  if (auto* options = _optionsUIController.get())
    options->Hide();
  else if (auto* pause = _pausePopup.get())
    pause->Hide();
}

bool UIController::OptionsShown() const {
  if (auto* options = _optionsUIController.get()) return options->IsShown();
  auto* pause = _pausePopup.get();
  return pause && pause->IsShown();
}

void UIController::OpenMainMenu() {
  engine::Log::Info("show ads");
  // The handle stays in _sceneLoading until the load completes. The controller may be gone by
  // then, so the handler holds a Ref, not `this`, and resets the handle only if the controller is
  // still there.
  _sceneLoading = engine::SceneManager::LoadSceneAsync(NameOf(ScenesName::MainMenu), engine::LoadSceneMode::Single);
  if (_sceneLoading) {
    engine::Ref<UIController> self(this);
    _sceneLoading->completed.Subscribe([self](engine::AsyncOperation&) {
      if (auto* ui = self.get()) ui->_sceneLoading.reset();
    });
  }
}

void UIController::LocalizationUpdate() {
  if (auto* tasks = _taskUIController.get()) tasks->LocalisationUpdate();
  if (auto* options = _optionsUIController.get()) options->LocalisationUpdate();
  if (auto* death = _gameOverScreenUIController.get()) death->LocalizationUpdate();
  if (auto* win = _winScreenUIController.get()) win->LocalizationUpdate();
}

// --- Death, win and scripted scenes ---

void UIController::GameOver(DeathType /*deathType*/) {
  _gameOver = true;
  if (auto* death = _gameOverScreenUIController.get()) death->ShowWithBlood();
  if (auto* screen = _gameScreenUIController.get()) screen->Hide();
  QuestLink::OnGameOver();
}

void UIController::ActivateSaveGameButton() {
  _saveGameButton = true;
  if (auto* death = _gameOverScreenUIController.get()) death->ActivateAdButton();
}

void UIController::DeactivateSaveGameButton() {
  _saveGameButton = false;
  if (auto* death = _gameOverScreenUIController.get()) death->DeactivateAdButton();
}

// Undoes the flag and the panel only. GameOver also hid the game screen, which needs its own
// ShownGamePlay to return.
void UIController::DisableDeathPanel() {
  _gameOver = false;
  if (auto* death = _gameOverScreenUIController.get()) death->Hide();
}

// Serves the restart buttons of both the death and the win screen. It asks first only if a
// ChapterOne key is stored and there is a popup to ask with; otherwise it restarts at once.
// Answering no changes nothing here.
void UIController::RestartGame() {
  auto* popup = _exitPopup.get();
  if (!engine::Prefs::HasKey(keys::ChapterOne) || !popup) {
    Restart();
    return;
  }
  engine::Ref<UIController> self(this);
  popup->Show([self](bool yes) {
    if (auto* ui = self.get(); ui && yes) ui->Restart();
  });
}

void UIController::Restart() {
  QuestLink::ResetQuestsProgress();
  engine::SceneManager::LoadScene(NameOf(ScenesName::Loading));
}

// Unlike Restart, resets no progress and loads no scene itself; both are left to QuestLink.
void UIController::RestartWhitSaveGame() { QuestLink::ResumeGame(); }

void UIController::ShownGameWin() {
  if (auto* win = _winScreenUIController.get()) win->Show();
}

void UIController::EyeAnimation(bool sleep, float speed, float delay) {
  // True means the eyes are closed; kept even when no effect panel plays the animation.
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

void UIController::OnCatSceneStart() {
  if (auto* screen = _gameScreenUIController.get()) screen->Hide();
  if (auto* inventory = _inventoryUIController.get()) inventory->Hide();
  // Hidden only if open, because its Hide also sets the time scale to 1 and would end a freeze
  // that the list did not cause.
  if (auto* tasks = _taskUIController.get(); tasks && tasks->IsShown()) tasks->Hide();
  if (OptionsShown()) {
    // Closed for the scene, not by the player: no count.
    if (auto* options = _optionsUIController.get())
      options->Hide();
    else if (auto* pause = _pausePopup.get())
      pause->Hide();
  }
}

// Brings back the screen and inventory whether or not they were visible before the scene. A task
// list or options panel closed by OnCatSceneStart stays closed.
void UIController::OnCatSceneEnd() {
  if (auto* screen = _gameScreenUIController.get()) screen->Show();
  if (auto* inventory = _inventoryUIController.get()) inventory->Show();
  if (auto* tutorial = _tutorialController.get()) tutorial->StartTutorial();
}

// Names come in the fixed order of the checks below, not in the order of opening, and several may
// be listed at once.
std::vector<std::string> UIController::VisiblePanels() const {
  std::vector<std::string> out;
  auto add = [&](bool shown, const char* name) {
    if (shown) out.emplace_back(name);
  };
  if (auto* p = _gameScreenUIController.get()) add(p->IsShown(), "GameScreen");
  if (auto* p = _inventoryUIController.get()) {
    add(p->IsShown(), "Inventory");
    if (auto* view = p->_itemDescriptionUIController.get())
      if (auto* s = view->_screen.get()) add(s->activeInHierarchy(), "ItemDescription");
  }
  if (auto* p = _taskUIController.get()) add(p->IsShown(), "TaskList");
  if (auto* p = _noteUIController.get()) add(p->IsShown(), "Note");
  if (auto* p = _bookReadUIController.get()) add(p->IsShown(), "Book");
  add(OptionsShown(), "Options");
  if (auto* p = _gameOverScreenUIController.get()) add(p->IsShown(), "DeathPanel");
  if (auto* p = _winScreenUIController.get()) add(p->IsShown(), "WinPanel");
  if (auto* p = _exitPopup.get()) add(p->IsShown(), "ExitPopup");
  return out;
}

// What the player can read now: the message first, then the help popup, else "". With both on
// screen only the message is returned. A text left in an inactive object does not count.
std::string UIController::ShownMessage() const {
  auto* screen = _gameScreenUIController.get();
  if (!screen) return {};
  if (auto* m = screen->_massageText.get(); m && m->gameObject().activeInHierarchy()) return m->text;
  if (auto* h = screen->_helpPopup.get(); h && h->activeInHierarchy() && screen->_popupText) return screen->_popupText->text;
  return {};
}

}  // namespace game
