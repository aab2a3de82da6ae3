#pragma once
// The main menu's chapter panel: new game, continue, a start from any chapter, and the ghost
// mode. Starting rewrites the chapter keys (a chapter button marks exactly the chapters before it
// done; continue keeps them; ghost mode clears them and saves nothing) and loads the game level
// through the loading screen, whose sequencer then starts at the first chapter not done.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Enums.h"
#include "game/progress/RestartChapterBtn.h"

namespace game {

class Progress : public engine::Component {
 public:
  static constexpr float kButtonDelay = 5.0f;  // seconds of game time before reached chapters wait no more

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  void StartFromChapter(ChapterNumber chapter);
  void NewGame();
  // The new game itself, asking nothing: the stored chapters are cleared.
  void StartNewGame();
  void GhostMode();
  // The level selector changed the level while the panel is shown.
  void OnQualityChanged();

  ChapterNumber LoadChapter() const { return _loadChapter; }

  // Scene data. `_playStory` plays the intro video and calls its argument when it ends; without
  // one, a new game loads at once.
  engine::Ref<engine::Button> _exitBtn;
  engine::Ref<engine::Button> _newGameBtn;
  engine::Ref<engine::Button> _ghostModeBtn;
  std::vector<engine::Ref<RestartChapterBtn>> _chapterBtns;
  engine::Ref<RestartChapterBtn> _chapterOneBtn;
  std::function<void(std::function<void()>)> _playStory;
  // With a game under way (chapter one done), a new game first asks this (start again or
  // continue); without one, a new game starts at once.
  std::function<void()> _askBeforeNewGame;

 private:
  void ChapterClick(ChapterNumber chapter);
  void RefreshButtons();
  void ForEachButton(const std::function<void(RestartChapterBtn&)>& action);
  engine::Routine UnlockLater();

  ChapterNumber _loadChapter = ChapterNumber::One;
  bool _loadButtonsReady = false;
  engine::RoutineHandle ignoreLoading;
};

// Loads the game level through the loading screen, replacing every scene.
void LoadGameLevel();

}  // namespace game
