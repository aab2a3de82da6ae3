#include "game/achievements/AchievementsSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/progress/AchievementData.h"
#include "game/progress/StorageSystem.h"

namespace game {

using Achievements::AchievementID;

double AchievementsSystem::CompleteProgressOf(AchievementID id) {
  switch (id) {
    case AchievementID::InvisibleMan: return 3.0;   // a bed, a table and a locker
    case AchievementID::Pinkerton: return 7.0;      // seven book readings
    case AchievementID::Collector: return 10.0;     // items held at once
    case AchievementID::MeatStew: return 50.0;      // deaths
    case AchievementID::Survivalism: return 30.0;   // seconds seen without a break
    default: return 1.0;
  }
}

void AchievementsSystem::Achievement::SetProgress(double value) {
  progress = std::clamp(value, 0.0, completeProgress);
  completed = value >= completeProgress;
}

bool AchievementsSystem::EarnsAchievements() {
  auto* mode = EnemyBehaviourController::instance();
  // Without a mode holder the run is a normal one (the holder only exists to switch to ghosts).
  return !mode || mode->CurrentState() == ButcherBehaviourEnum::Normal;
}

StorageSystem* AchievementsSystem::Storage() { return StorageSystem::Instance(); }

AchievementsSystem::Achievement* AchievementsSystem::Find(std::string_view id) {
  if (auto it = _achievements.find(id); it != _achievements.end()) return &it->second;
  AchievementID known = AchievementID::None;
  for (int i = 1; i <= 25; ++i)
    if (NameOf(static_cast<AchievementID>(i)) == id) known = static_cast<AchievementID>(i);
  if (known == AchievementID::None) return nullptr;

  Achievement a{std::string(id), 0.0, CompleteProgressOf(known), false};
  // The stored record counts only when it is ahead; its completed flag follows from the progress.
  if (auto* storage = Storage())
    if (auto record = storage->GetFromFile<AchievementData>(id); record && (record->_progress > a.progress ||
                                                                            (record->_completed && !a.completed)))
      a.SetProgress(record->_progress);
  return &_achievements.emplace(std::string(id), a).first->second;
}

void AchievementsSystem::Save(const Achievement& a) {
  AchievementData data{a.id, a.progress, a.completeProgress, a.completed};
  if (auto* storage = Storage(); !storage || !storage->SaveToFile(a.id, data))
    engine::Log::Warning("Achievement " + a.id + " could not be saved");
}

void AchievementsSystem::ChangeCompletness(std::string_view id, double progress) {
  Achievement* a = Find(id);
  if (!a || a->completed || progress < a->progress) return;
  const Achievement before = *a;
  a->SetProgress(progress);
  // The same value reported again (every frame the enemy keeps seeing the player) leaves the
  // record as it is: no need to write the same file again.
  if (a->progress == before.progress && a->completed == before.completed) return;
  Save(*a);
}

void AchievementsSystem::SetCompleted(std::string_view id) {
  if (Achievement* a = Find(id)) ChangeCompletness(id, a->completeProgress);
}

bool AchievementsSystem::GetAchiementCompletness(std::string_view id) {
  Achievement* a = Find(id);
  return a && a->completed;
}

double AchievementsSystem::GetAchiementProgress(std::string_view id) {
  Achievement* a = Find(id);
  return a ? a->progress : 0.0;
}

void AchievementsSystem::SetCompleted(AchievementID id) {
  if (EarnsAchievements()) SetCompleted(NameOf(id));
}

void AchievementsSystem::ChangeCompletness(AchievementID id, double progress) {
  if (EarnsAchievements()) ChangeCompletness(NameOf(id), progress);
}

bool AchievementsSystem::GetAchiementCompletness(AchievementID id) { return GetAchiementCompletness(NameOf(id)); }
double AchievementsSystem::GetAchiementProgress(AchievementID id) { return GetAchiementProgress(NameOf(id)); }

void AchievementsSystem::WarnNoScreen() {
  if (!_warnedUI) engine::Log::Warning("AchievementsSystem: the achievement list screen is not built yet");
  _warnedUI = true;
}

void AchievementsSystem::ShownUI() { WarnNoScreen(); }
void AchievementsSystem::HideUI() { WarnNoScreen(); }

}  // namespace game
