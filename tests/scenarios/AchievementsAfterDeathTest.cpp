// What the player earns ends with the player's life: standing dead in the Butcher's sight on the
// death screen counts toward nothing.
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

using game::Achievements::AchievementID;

constexpr float g = content::TestArena::kGroundY;

class AchievementsAfterDeathTest : public EnemySceneTest {};

TEST_F(AchievementsAfterDeathTest, TheSightTimerAndTheNearnessCountStopWhenThePlayerDies) {
  SceneOptions o;
  o.level = Level::OpenField;
  o.enemyAt = {0.0f, g, 0.0f};
  o.enemyYaw = 90.0f;
  o.playerAt = {-15.0f, g + 1.0f, -15.0f};
  Load(o);
  Seconds(0.5f);
  // Face to face, seven metres ahead of him.
  PlacePlayer({7.0f, g + 1.0f, 0.0f}, -90.0f);
  ASSERT_GT(RunUntil([&] { return player.controller->IsDead(); }, 15.0f), 0.0f);
  auto* achievements = game::AchievementsSystem::Instance();
  const double seenAlive = achievements->GetAchiementProgress(AchievementID::Survivalism);
  EXPECT_GT(seenAlive, 0.0) << "seen while alive counts";
  EXPECT_LT(seenAlive, 30.0);

  // The death screen stays up; he stands over the body for a long time.
  Seconds(40.0f);
  EXPECT_EQ(achievements->GetAchiementProgress(AchievementID::Survivalism), seenAlive);
  EXPECT_FALSE(achievements->GetAchiementCompletness(AchievementID::Survivalism));
  EXPECT_FALSE(achievements->GetAchiementCompletness(AchievementID::LightSteps))
      << "a body lying near him is not a player staying in the open";
}

}  // namespace
}  // namespace enemy_test
