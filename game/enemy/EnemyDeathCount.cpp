/*
 * Keeps a running total in the stored settings and passes each new total to the achievements when
 * that system exists.
 */
#include "game/enemy/EnemyDeathCount.h"

#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/progress/Keys.h"

namespace game {

void EnemyDeathCount::Increase() {
  // With 49 stored, a call still writes and reports 50; with 50 it returns before doing either.
  if (engine::Prefs::HasKey(keys::DeathCount) && engine::Prefs::GetInt(keys::DeathCount) >= kCap) return;
  const int count = Value() + 1;
  engine::Prefs::SetInt(keys::DeathCount, count);
  if (AchievementsSystem* achievements = AchievementsSystem::Instance())
    achievements->ChangeCompletness(Achievements::AchievementID::MeatStew, count);
}

int EnemyDeathCount::Value() { return engine::Prefs::GetInt(keys::DeathCount, 0); }

}  // namespace game
