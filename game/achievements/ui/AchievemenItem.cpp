/*
 * Binds a list row to one achievement: Init sets what stays fixed, UpdateInfo writes what changes,
 * and Listen connects the row to the progress event. The subscription is dropped when the row is
 * disabled; OnEnable refreshes before subscribing again, which catches up on changes missed
 * meanwhile.
 */
#include "game/achievements/ui/AchievemenItem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

void AchievemenItem::Init(std::shared_ptr<IAchievementAbout> achievementAbout) {
  // Must come before the pointer is replaced: Listen acts on the current achievement, and the old
  // one would otherwise go on calling this row.
  Listen(false);
  _achievementAbout = std::move(achievementAbout);
  if (!_achievementAbout) return;
  const double threshold = _achievementAbout->CompleteProgress();
  if (auto* bar = _progrees.get()) {
    bar->SetMinValue(0.0f);
    bar->SetMaxValue(static_cast<float>(threshold));
    // A one-step achievement has nothing to count.
    bar->gameObject().SetActive(threshold != 1.0);
  }
  if (auto* text = _progressText.get()) text->gameObject().SetActive(threshold != 1.0);
  if (auto* icon = _icon.get()) icon->sprite = _achievementAbout->Icon();
  UpdateInfo();
  _inited = true;
  // OnEnable does nothing until _inited is set, so a row that was enabled before Init has to
  // subscribe here.
  if (isActiveAndEnabled()) Listen(true);
}

void AchievemenItem::UpdateInfo() {
  if (!_achievementAbout) return;
  const double progress = _achievementAbout->Progress();
  if (auto* bar = _progrees.get()) bar->SetValueWithoutNotify(static_cast<float>(progress));
  // Both numbers are rounded down, so 3.7 of 7 reads "3 / 7" and a step is not shown before it is
  // reached.
  if (auto* text = _progressText.get())
    text->text = std::to_string(static_cast<long long>(std::floor(progress))) + " / " +
                 std::to_string(static_cast<long long>(std::floor(_achievementAbout->CompleteProgress())));
  if (auto* name = _name.get()) name->text = _achievementAbout->Name();
  if (auto* description = _description.get()) description->text = _achievementAbout->Description();
  if (auto* icon = _icon.get()) icon->color = _achievementAbout->Completed() ? _activeColor : _unActiveColor;
}

void AchievemenItem::Listen(bool on) {
  if (!_achievementAbout) return;
  // Removing first, even when switching on, leaves a single subscription if Init and OnEnable both
  // ask for one.
  _achievementAbout->OnProgressChanged().UnsubscribeOwner(this);
  if (on) _achievementAbout->OnProgressChanged().Subscribe([this](double) { UpdateInfo(); }, this);
}

void AchievemenItem::OnEnable() {
  if (!_inited) return;
  UpdateInfo();
  Listen(true);
}

void AchievemenItem::OnDisable() { Listen(false); }

}  // namespace game
