#pragma once
// An achievement placed in the "Achievements" scene: a child of the scene's
// AchievementsMonoBehaviourContainer, holding the achievement's data (thresholds, texts and icon
// are scene data).
#include <memory>

#include "engine/core/Component.h"
#include "game/achievements/AchievementModel.h"

namespace game {

class Achievement : public engine::Component {
 public:
  Achievement() : _model(std::make_shared<AchievementModel>()) {}
  explicit Achievement(std::shared_ptr<AchievementModel> model) : _model(std::move(model)) {}

  AchievementModel& model() { return *_model; }
  const std::shared_ptr<AchievementModel>& shared() const { return _model; }

 private:
  std::shared_ptr<AchievementModel> _model;
};

// The parent of every Achievement of the scene, in list order.
class AchievementsMonoBehaviourContainer : public engine::Component {};

}  // namespace game
