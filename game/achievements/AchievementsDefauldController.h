#pragma once
// The achievement service's controller: the achievements of the "Achievements" scene (taken when
// Init runs), their loading and saving, and the list screen.
//
// Until Init has found the scene's achievements (or when the scene is not part of this build,
// as in the arenas and most tests), an achievement reported by the game is made from the game's
// catalogue and loaded from its record, so nothing reported is lost.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/achievements/AchievementModel.h"
#include "game/achievements/AchievementsDataProcessing.h"
#include "game/achievements/IAchievementsController.h"

namespace game {

class AchievementUI;

class AchievementsDefauldController final : public IAchievementsController {
 public:
  ~AchievementsDefauldController() override;

  void Init() override;
  void ShownUI() override;
  void HideUI() override;
  void ChangeCompletness(std::string_view id, double progress) override;
  void SetCompleted(std::string_view id) override;
  bool GetAchiementCompletness(std::string_view id) override;
  double GetAchiementProgress(std::string_view id) override;

  bool inited() const { return _inited; }
  const std::vector<std::shared_ptr<AchievementModel>>& achievements() const { return _achievements; }
  AchievementUI* ui() const { return _ui.get(); }

 private:
  // The achievement a reported id names, or null.
  AchievementModel* Find(std::string_view id);
  AchievementModel* FromCatalog(std::string_view id);

  engine::Ref<AchievementUI> _ui;
  std::vector<std::shared_ptr<AchievementModel>> _achievements;
  AchievementsDataProcessing _processing;
  bool _inited = false;
};

}  // namespace game
