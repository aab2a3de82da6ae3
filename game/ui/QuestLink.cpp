/*
 * Forwards requests from the screens to the quest system, the second sight and the saved progress,
 * looking up each instance at the moment of the call and keeping no state. When an instance is
 * missing, the second sight calls do nothing, while the reset, game over and resume calls fall
 * back to a simpler action of their own.
 */
#include "game/ui/QuestLink.h"

#include "game/player/SecondSight.h"
#include "game/progress/SaveGameProgress.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestSystem.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"
#include "game/ui/UIController.h"

namespace game {

// An absent quest system and a system without a current quest give the same empty result, so
// callers need only one check.
std::string QuestLink::CurrentQuestId() {
  auto* quests = QuestSystem::Instance();
  const auto* quest = quests ? quests->CurrentQuest() : nullptr;
  return quest ? quest->ID() : std::string();
}

void QuestLink::ResetQuestsProgress() {
  if (auto* quests = QuestSystem::Instance()) {
    quests->ResetQuestsProgress();
    return;
  }
  // A level without quests: the chapter keys go all the same, so the restart starts over.
  for (std::string_view key : keys::ChapterKeys) engine::Prefs::DeleteKey(key);
  engine::Prefs::DeleteKey(keys::ShownChaperBtn);
}

void QuestLink::OnOpenTaskManager() {
  if (auto* sight = SecondSight::Instance()) sight->OnOpenTaskManager();
}

void QuestLink::OnCloseTaskManager() {
  if (auto* sight = SecondSight::Instance()) sight->OnCloseTaskManager();
}

void QuestLink::UseSecondSight() {
  if (auto* sight = SecondSight::Instance()) sight->Outline();
}

void QuestLink::OnGameOver() {
  if (auto* progress = SaveGameProgress::Instance()) {
    progress->OnGameOver();
    return;
  }
  // A level without the chapter restart: the button is ready at once.
  if (auto* ui = UIController::Instance()) ui->ActivateSaveGameButton();
}

void QuestLink::ResumeGame() {
  if (auto* progress = SaveGameProgress::Instance()) {
    progress->ResumeGame();
    return;
  }
  // Without a SaveGameProgress instance the death panel is hidden here, then the level is reloaded
  // through a static function, which needs no instance.
  if (auto* ui = UIController::Instance()) ui->DisableDeathPanel();
  SaveGameProgress::ReloadLevel();
}

}  // namespace game
