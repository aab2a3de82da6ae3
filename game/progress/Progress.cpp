/*
 * Turns clicks on the menu's chapter panel into a prepared save and a scene load. Each start first
 * sets the enemy's mode, then edits the chapter keys, and loads last, so the level finds both
 * settled. Handlers on the fixed buttons live from Awake to OnDestroy, those on the chapter list
 * only while the panel is enabled.
 */
#include "game/progress/Progress.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/progress/Keys.h"
#include "game/progress/RestartChapterBtn.h"
#include "game/progress/SaveManagementHelper.h"

namespace game {

void LoadGameLevel() {
  const std::string_view loading = NameOf(ScenesName::Loading);
  const std::string_view level = NameOf(ScenesName::GameLevel);
  // Without a loading scene the level is loaded directly; with neither registered only an error is
  // logged and the current scene stays.
  if (engine::SceneManager::IsRegistered(loading))
    engine::SceneManager::LoadScene(loading);
  else if (engine::SceneManager::IsRegistered(level))
    engine::SceneManager::LoadScene(level);
  else
    engine::Log::Error("No loading scene and no game level to start");
}

namespace {

void SetMode(ButcherBehaviourEnum mode) {
  if (auto* behaviour = EnemyBehaviourController::instance()) behaviour->SetCurrentState(mode);
}

}  // namespace

void Progress::Awake() {
  if (auto* button = _exitBtn.get()) button->onClick.Subscribe([this] { Hide(); }, this);
  if (auto* button = _newGameBtn.get()) button->onClick.Subscribe([this] { NewGame(); }, this);
  if (auto* button = _ghostModeBtn.get()) button->onClick.Subscribe([this] { GhostMode(); }, this);
  if (auto* one = _chapterOneBtn.get())
    one->OnUseBtnClick.Subscribe([this](ChapterNumber chapter) { StartFromChapter(chapter); }, this);
}

// The handlers capture this panel, so they must go before it does; the owner passed at
// subscription is what finds them again.
void Progress::OnDestroy() {
  for (auto* button : {_exitBtn.get(), _newGameBtn.get(), _ghostModeBtn.get()})
    if (button) button->onClick.UnsubscribeOwner(this);
  if (auto* one = _chapterOneBtn.get()) one->OnUseBtnClick.UnsubscribeOwner(this);
}

void Progress::ForEachButton(const std::function<void(RestartChapterBtn&)>& action) {
  for (const auto& ref : _chapterBtns)
    if (RestartChapterBtn* button = ref.get()) action(*button);
}

void Progress::OnEnable() {
  ForEachButton([this](RestartChapterBtn& button) {
    button.OnUseBtnClick.Subscribe([this](ChapterNumber chapter) { ChapterClick(chapter); }, this);
  });
  _loadButtonsReady = true;
  ForEachButton([](RestartChapterBtn& button) { button.LoadingBtn(); });
  RefreshButtons();
  // Enabling the panel again restarts the delay instead of leaving two routines running.
  StopRoutine(ignoreLoading);
  ignoreLoading = StartRoutine(UnlockLater());
  // Runs last on purpose of order: it overrides the waiting look set above, so every listed
  // button, reached or not, is usable when this method returns.
  ForEachButton([](RestartChapterBtn& button) { button.ForceActivateBtn(); });
}

void Progress::OnDisable() {
  ForEachButton([this](RestartChapterBtn& button) { button.OnUseBtnClick.UnsubscribeOwner(this); });
  _loadButtonsReady = false;
}

// Both passes touch reached chapters only and the second one wins, so those buttons end up waiting
// while the others keep their look.
void Progress::RefreshButtons() {
  ForEachButton([](RestartChapterBtn& button) { button.ActivateBtn(); });
  engine::Log::Info("show ads\t");
  ForEachButton([](RestartChapterBtn& button) { button.LoadingBtn(); });
}

void Progress::OnQualityChanged() {
  if (isActiveAndEnabled()) RefreshButtons();
}

engine::Routine Progress::UnlockLater() {
  co_await engine::Wait(kButtonDelay);
  ForEachButton([](RestartChapterBtn& button) { button.ActivateBtn(); });
}

void Progress::ChapterClick(ChapterNumber chapter) {
  _loadChapter = chapter;
  engine::Log::Warning("Continue from chapter " + std::string(NameOf(chapter)));
  engine::Log::Info("Start from " + std::string(NameOf(chapter)));
  ForEachButton([](RestartChapterBtn& button) { button.LoadingBtn(); });
  StartFromChapter(chapter);
}

// SetProgress only adds keys, so the old ones are cleared first. Choosing Three after finishing
// Four leaves just the first two chapter keys; choosing One leaves none; Continue skips both
// edits.
void Progress::StartFromChapter(ChapterNumber chapter) {
  if (chapter == ChapterNumber::Ghost) {
    SetMode(ButcherBehaviourEnum::Ghost);
    SaveManagementHelper::ClearSave();
  } else {
    SetMode(ButcherBehaviourEnum::Normal);
    if (chapter != ChapterNumber::Continue) {
      SaveManagementHelper::ClearSave();
      SaveManagementHelper::SetProgress(chapter);
    }
  }
  LoadGameLevel();
}

void Progress::NewGame() {
  // The question replaces the start: nothing is cleared here, and whoever answers it has to call
  // StartNewGame to go on.
  if (_askBeforeNewGame && engine::Prefs::HasKey(keys::ChapterOne)) {
    _askBeforeNewGame();
    return;
  }
  StartNewGame();
}

void Progress::StartNewGame() {
  SetMode(ButcherBehaviourEnum::Normal);
  SaveManagementHelper::ClearSave();
  // The intro is skipped once its key exists or when no player for it is set. Its end callback
  // captures nothing, so it does not depend on this panel still being alive.
  if (engine::Prefs::HasKey(keys::StoryWatched) || !_playStory)
    LoadGameLevel();
  else
    _playStory([] { LoadGameLevel(); });
}

void Progress::GhostMode() {
  _loadChapter = ChapterNumber::Ghost;
  StartFromChapter(ChapterNumber::Ghost);
}

}  // namespace game
