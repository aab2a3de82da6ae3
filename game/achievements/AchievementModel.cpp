#include "game/achievements/AchievementModel.h"

#include <algorithm>

#include "engine/platform/Device.h"

namespace game {

AchievementModel::AchievementModel(Achievements::AchievementID id, double completeProgress)
    : _id(id), _completeProgress(completeProgress) {}

std::string AchievementModel::IdIos() const { return std::string(Achievements::NameOf(_id)); }

std::string AchievementModel::Id() const {
  return engine::Device::platform() == engine::PlatformKind::Android ? IdAndroid() : IdIos();
}

void AchievementModel::SetProgress(double progress) {
  _progress = std::clamp(progress, 0.0, std::max(0.0, _completeProgress));
  _completed = progress >= _completeProgress;
  _onProgressChanged.Invoke(_progress);
  _onCompleteChanged.Invoke(_completed);
}

}  // namespace game
