#include "game/ui/QuestLink.h"

#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "game/core/Enums.h"
#include "game/progress/Keys.h"
#include "game/ui/UIController.h"

namespace game {

// The level holds no quest sequencer, hint or chapter restart yet: the screens behave as they
// would with a level whose quests keep no chapter running.
std::string QuestLink::CurrentQuestId() { return {}; }

void QuestLink::ResetQuestsProgress() {
  for (std::string_view key : keys::ChapterKeys) engine::Prefs::DeleteKey(key);
  engine::Prefs::DeleteKey(keys::ShownChaperBtn);
}

void QuestLink::OnOpenTaskManager() {}
void QuestLink::OnCloseTaskManager() {}
void QuestLink::UseSecondSight() {}

void QuestLink::OnGameOver() {
  if (auto* ui = UIController::Instance()) ui->ActivateSaveGameButton();
}

void QuestLink::ResumeGame() {
  if (auto* ui = UIController::Instance()) ui->DisableDeathPanel();
  engine::SceneManager::LoadScene(NameOf(ScenesName::Loading));
}

}  // namespace game
