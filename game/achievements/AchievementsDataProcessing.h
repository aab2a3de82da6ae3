#pragma once
// Loading and saving one achievement's progress. Loading offers, in this order, a default record,
// the local record and the game-service record (which may come later); a candidate is taken only
// when it is ahead: completed while the achievement is not, or further on.
#include <memory>
#include <optional>

#include "game/achievements/IAchievement.h"
#include "game/achievements/IAchievementDataLoader.h"

namespace game {

class AchievementsDataProcessing {
 public:
  AchievementsDataProcessing();

  // Loads the achievement; it must outlive any late answer (the service keeps it alive).
  void SetSavedAchievement(const std::shared_ptr<IAchievement>& achievement);
  static void SetAchievementData(IAchievement& achievement, const std::optional<AchievementData>& candidate);
  // Writes the achievement's record (to the record files; the service is only told).
  void SaveAchievement(const IAchievement& achievement);

 private:
  std::shared_ptr<IAchievementDataLoader> _local;
};

}  // namespace game
