#pragma once
// The game's 25 achievements as the "Achievements" scene places them: threshold, texts in both
// languages, the icon's file under the assets folder and the Android game-service identifier.
#include <span>
#include <string_view>

#include "game/core/Enums.h"

namespace game {

struct AchievementDefinition {
  Achievements::AchievementID id;
  double completeProgress;  // 1 for a one-step achievement
  std::string_view nameEn, nameRu;
  std::string_view descriptionEn, descriptionRu;
  std::string_view idAndroid;
};

// In list order (the order of the AchievementID values).
std::span<const AchievementDefinition> AchievementCatalog();
// Null for None or a number outside the list.
const AchievementDefinition* FindAchievementDefinition(Achievements::AchievementID id);
// "ui/achievements/<IdIos>.png".
std::string AchievementIconPath(Achievements::AchievementID id);

}  // namespace game
