#pragma once
// What the in-game screens ask of the quest sequencer, the hint and the chapter restart, in one
// place: the current chapter's id (the fear-ward button is locked in chapter one), wiping the
// chapter progress before a full restart, the hint's reactions to the task list, and the restart
// after a death.
#include <string>

namespace game {

class QuestLink {
 public:
  // The current quest's id ("ChapterOne" … "ChapterFive"), empty when no quest runs.
  static std::string CurrentQuestId();
  static void ResetQuestsProgress();
  static void OnOpenTaskManager();
  static void OnCloseTaskManager();
  static void UseSecondSight();
  static void OnGameOver();
  static void ResumeGame();
};

}  // namespace game
