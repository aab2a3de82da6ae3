#pragma once
// The one service through which the game reports achievement progress, for the whole run. It
// keeps each achievement's progress (clamped to its threshold) in a record file of its own, named
// by its id; progress only grows, and a completed achievement ignores further reports. Reports
// by AchievementID count only while the enemy plays in its normal mode (ghost runs earn nothing);
// reports by name and every query work in any mode.
//
// Start-up (when the service is made, and again by each visit to the main menu): unless the
// "Achievements" scene is loaded already, a new controller is installed and that scene is loaded
// on top of whatever is there; once it is in, the installed controller takes its achievements,
// loads their records and the game-service account's progress, and builds the list screen.
#include <memory>
#include <string_view>

#include "game/achievements/IAchievementsController.h"
#include "game/core/CrossSceneSingelton.h"
#include "game/core/Enums.h"

namespace game {

class AchievementsDefauldController;

class AchievementsSystem : public CrossSceneSingelton<AchievementsSystem> {
 public:
  using AchievementID = Achievements::AchievementID;

  void Awake() override;
  void StartUp();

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

  IAchievementsController* controller() const { return _achievementsController.get(); }
  // The installed controller when it is the game's usual one (the list screen and the dump read it).
  AchievementsDefauldController* defaultController() const;

  // Replaces the controller (tests).
  void Install(std::shared_ptr<IAchievementsController> controller) { _achievementsController = std::move(controller); }

 private:
  static bool EarnsAchievements();
  IAchievementsController& Controller();

  std::shared_ptr<IAchievementsController> _achievementsController;
};

}  // namespace game
