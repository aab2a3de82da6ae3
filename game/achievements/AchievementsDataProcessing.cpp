/*
 * Brings one achievement's progress in from the record files and the game-service account, and
 * writes it back. Each answer goes through SetAchievementData, which decides whether it replaces
 * what the achievement holds.
 */
#include "game/achievements/AchievementsDataProcessing.h"

namespace game {

AchievementsDataProcessing::AchievementsDataProcessing() : _local(std::make_shared<LocalAchievementDataLoader>()) {}

void AchievementsDataProcessing::SetAchievementData(IAchievement& achievement,
                                                    const std::optional<AchievementData>& candidate) {
  if (!candidate) return;
  // At 3 of 7 and not completed, a record of 5 is taken, and one of 2 or 3 only if it is marked
  // completed.
  const bool completes = candidate->_completed && !achievement.Completed();
  if (completes || candidate->_progress > achievement.Progress()) achievement.SetData(*candidate);
}

void AchievementsDataProcessing::SetSavedAchievement(const std::shared_ptr<IAchievement>& achievement) {
  const std::string id = achievement->Id();
  SetAchievementData(*achievement, AchievementData{id, 0.0, 1.0, false});
  _local->GetData(id, [achievement](std::optional<AchievementData> data) { SetAchievementData(*achievement, data); });
  // A fresh loader for every achievement: each waits for its own sign-in answer.
  ServerAchievementDataLoader server;
  // A sign-in can answer long after this call; if the achievement is gone by then, lock() gives
  // null and the answer is dropped.
  std::weak_ptr<IAchievement> weak = achievement;
  server.GetData(id, [weak](std::optional<AchievementData> data) {
    if (auto a = weak.lock()) SetAchievementData(*a, data);
  });
}

void AchievementsDataProcessing::SaveAchievement(const IAchievement& achievement) {
  const AchievementData data{achievement.Id(), achievement.Progress(), achievement.CompleteProgress(),
                             achievement.Completed()};
  // The account loader runs from the local loader's answer, whatever that answer is. The record is
  // captured by copy, so it does not depend on the achievement still being there.
  _local->SetData(data, [data](bool) { ServerAchievementDataLoader().SetData(data, nullptr); });
}

}  // namespace game
