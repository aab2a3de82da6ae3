#pragma once
// What the achievement service sees of one achievement (IAchievement) and what the list screen
// shows of it (IAchievementAbout).
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/UiAssets.h"
#include "game/progress/AchievementData.h"

namespace game {

class IAchievement {
 public:
  virtual ~IAchievement() = default;
  // IdAndroid on Android, IdIos everywhere else; also the name of its record file.
  virtual std::string Id() const = 0;
  virtual std::string IdIos() const = 0;
  virtual std::string IdAndroid() const = 0;
  virtual double Progress() const = 0;
  // Clamped to 0…threshold; completed once the value given reaches the threshold.
  virtual void SetProgress(double progress) = 0;
  virtual double CompleteProgress() const = 0;
  virtual bool Completed() const = 0;
  // Takes a record's progress (its completed flag follows from the progress).
  virtual void SetData(const AchievementData& data) = 0;
};

class IAchievementAbout {
 public:
  virtual ~IAchievementAbout() = default;
  virtual std::string Id() const = 0;
  virtual std::string IdIos() const = 0;
  virtual std::string IdAndroid() const = 0;
  virtual bool Completed() const = 0;
  virtual double Progress() const = 0;
  virtual double CompleteProgress() const = 0;
  // In the current language.
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::shared_ptr<const engine::Sprite> Icon() const = 0;
  virtual engine::Event<bool>& OnCompleteChanged() = 0;
  virtual engine::Event<double>& OnProgressChanged() = 0;
};

}  // namespace game
