#pragma once
// The one service through which the game reports achievement progress. Every achievement keeps
// its progress (clamped to its threshold) in a record file of its own, named by its id, written
// through the StorageSystem at each change. Progress only grows; a completed achievement ignores
// further reports. The game level's reports count only while the enemy plays in its normal mode
// (ghost runs earn nothing).
//
// The list screen and the game-service account come later; this service keeps the records.
#include <map>
#include <string>
#include <string_view>

#include "game/core/CrossSceneSingelton.h"
#include "game/core/Enums.h"

namespace game {

class StorageSystem;

class AchievementsSystem : public CrossSceneSingelton<AchievementsSystem> {
 public:
  using AchievementID = Achievements::AchievementID;

  void SetCompleted(AchievementID id);
  void ChangeCompletness(AchievementID id, double progress);
  bool GetAchiementCompletness(AchievementID id);
  double GetAchiementProgress(AchievementID id);

  // By name, without the mode check.
  void SetCompleted(std::string_view id);
  void ChangeCompletness(std::string_view id, double progress);
  bool GetAchiementCompletness(std::string_view id);
  double GetAchiementProgress(std::string_view id);

  void ShownUI();
  void HideUI();

  // The threshold of an achievement (1 unless it counts something).
  static double CompleteProgressOf(AchievementID id);

 private:
  struct Achievement {
    std::string id;
    double progress = 0.0;
    double completeProgress = 1.0;
    bool completed = false;
    void SetProgress(double value);
  };

  static bool EarnsAchievements();
  // The achievement with this name, its stored record read on first use; null for an unknown name.
  Achievement* Find(std::string_view id);
  void Save(const Achievement& achievement);
  StorageSystem* Storage();
  void WarnNoScreen();

  std::map<std::string, Achievement, std::less<>> _achievements;
  bool _warnedUI = false;
};

}  // namespace game
