/*
 * Fills an achievement from its catalogue entry and turns reported progress into a clamped value
 * and a completed flag. Stored records come in through SetData and so pass through SetProgress
 * too, which announces both results to listeners.
 */
#include "game/achievements/AchievementModel.h"

#include <algorithm>

#include "engine/platform/Device.h"
#include "game/achievements/AchievementCatalog.h"

namespace game {

AchievementModel::AchievementModel(Achievements::AchievementID id, double completeProgress)
    : _id(id), _completeProgress(completeProgress) {}

std::shared_ptr<AchievementModel> AchievementModel::FromCatalog(Achievements::AchievementID id) {
  auto model = std::make_shared<AchievementModel>();
  model->TakeCatalogEntry(id);
  return model;
}

void AchievementModel::TakeCatalogEntry(Achievements::AchievementID id) {
  _id = id;
  // An id the catalogue lacks leaves the Android id, threshold and texts as they were; the icon is
  // still set below.
  if (const AchievementDefinition* d = FindAchievementDefinition(id)) {
    _idAndroid = std::string(d->idAndroid);
    _completeProgress = d->completeProgress;
    _name = LocalizatedText(std::string(d->nameRu), std::string(d->nameEn));
    _description = LocalizatedText(std::string(d->descriptionRu), std::string(d->descriptionEn));
  }
  _icon = engine::Sprite::Create(IdIos(), engine::Texture::FromFile(AchievementIconPath(id)));
}

std::string AchievementModel::IdIos() const { return std::string(Achievements::NameOf(_id)); }

std::string AchievementModel::Id() const {
  return engine::Device::platform() == engine::PlatformKind::Android ? IdAndroid() : IdIos();
}

void AchievementModel::SetProgress(double progress) {
  _progress = std::clamp(progress, 0.0, std::max(0.0, _completeProgress));
  // Tested on the raw value: with a threshold of 7, a report of 9 stores 7 and completes, while 6
  // stores 6 and does not.
  _completed = progress >= _completeProgress;
  // Both fields are set before either event, because a progress listener may read Completed() as
  // well, as the list row does for its tint.
  _onProgressChanged.Invoke(_progress);
  _onCompleteChanged.Invoke(_completed);
}

}  // namespace game
