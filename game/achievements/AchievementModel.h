#pragma once
// One achievement as plain data: its identifiers, threshold, texts and icon, its progress and the
// two change events. The "Achievements" scene places one per achievement (see Achievement); the
// service keeps them after that scene is gone, so the game level reports to the same objects.
#include <memory>
#include <string>

#include "game/achievements/IAchievement.h"
#include "game/core/Enums.h"
#include "game/localization/LocalizatedText.h"

namespace game {

class AchievementModel final : public IAchievement, public IAchievementAbout {
 public:
  AchievementModel() = default;
  AchievementModel(Achievements::AchievementID id, double completeProgress);
  // The achievement as the game's catalogue has it: threshold, texts, icon, Android id.
  static std::shared_ptr<AchievementModel> FromCatalog(Achievements::AchievementID id);
  void TakeCatalogEntry(Achievements::AchievementID id);

  std::string Id() const override;
  std::string IdIos() const override;
  std::string IdAndroid() const override { return _idAndroid; }
  double Progress() const override { return _progress; }
  void SetProgress(double progress) override;
  double CompleteProgress() const override { return _completeProgress; }
  bool Completed() const override { return _completed; }
  void SetData(const AchievementData& data) override { SetProgress(data._progress); }

  std::string Name() const override { return _name.ToString(); }
  std::string Description() const override { return _description.ToString(); }
  std::shared_ptr<const engine::Sprite> Icon() const override { return _icon; }
  engine::Event<bool>& OnCompleteChanged() override { return _onCompleteChanged; }
  engine::Event<double>& OnProgressChanged() override { return _onProgressChanged; }

  Achievements::AchievementID _id = Achievements::AchievementID::None;
  std::string _idAndroid;
  std::shared_ptr<const engine::Sprite> _icon;
  LocalizatedText _name;
  LocalizatedText _description;
  bool _completed = false;
  double _progress = 0.0;
  double _completeProgress = 1.0;

 private:
  engine::Event<bool> _onCompleteChanged;
  engine::Event<double> _onProgressChanged;
};

}  // namespace game
