/*
 * Lets a controller fill, show and hide a list of achievements and hear of its hide button without
 * depending on the concrete screen.
 */
#pragma once
// The achievement list screen as the service drives it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/achievements/IAchievement.h"

namespace game {

class IAchievementUI {
 public:
  virtual ~IAchievementUI() = default;
  virtual engine::EventToken SubscribeHideBtnClick(std::function<void()> handler, const void* owner) = 0;
  // Handlers are removed by the owner given on subscribing, so an owner captured by its handler
  // must call this before it is destroyed.
  virtual void UnsubscribeHideBtnClick(const void* owner) = 0;
  virtual void Init(const std::vector<std::shared_ptr<IAchievementAbout>>& achievementAbout) = 0;
  virtual void Shown() = 0;
  virtual void Hide() = 0;
  virtual void UpdateInfo() = 0;
  virtual void AddAchievement(std::shared_ptr<IAchievementAbout> achievementAbout) = 0;
  virtual void DellAchievement(const std::string& id) = 0;
};

}  // namespace game
