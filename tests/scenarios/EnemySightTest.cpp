// What the Butcher sees: the sight cone and its two distances on each difficulty, on an open
// field where nothing stands in the way.
#include <cmath>

#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

using game::GameQuality;

class EnemySightTest : public EnemySceneTest {
 protected:
  // Loads the field with the enemy at its middle facing +x, then puts the player `angle`
  // degrees off the enemy's forward direction, `distance` metres from its eye point, and runs
  // one frame.
  bool SeesPlayerAt(GameQuality quality, float angle, float distance) {
    Restart();
    SceneOptions o;
    o.level = Level::OpenField;
    o.quality = quality;
    o.enemyAt = {0.0f, content::TestArena::kGroundY, 0.0f};
    o.enemyYaw = 90.0f;
    o.playerAt = {0.0f, content::TestArena::kGroundY + 1.0f, 20.0f};
    o.frozen = true;
    Load(o);
    PlaceEnemy(o.enemyAt, 90.0f);
    // The eye is 1.8 m above the feet and the player's origin 1 m above the floor.
    const float rise = 0.8f;
    const float across = std::sqrt(distance * distance - rise * rise);
    const float yaw = (90.0f - angle) * engine::Mathf::Deg2Rad;
    PlacePlayer({std::sin(yaw) * across, content::TestArena::kGroundY + 1.0f, std::cos(yaw) * across}, 0.0f);
    Frames(1);  // the player settles on the floor
    enemy->Activate();
    Frames(1);
    return enemy->IsDetectPlayer();
  }
};

TEST_F(EnemySightTest, ConeAndDistancesPerDifficulty) {
  struct Case {
    GameQuality quality;
    float angle;
    float distance;
    bool seen;
  };
  // Normal: cone 60, sight 12, behind 1. Hard: 90, 15, 2. Insane: 180 (all around), 20, 5.
  const Case cases[] = {
      {GameQuality::Normal, 0, 11.95f, true},   {GameQuality::Normal, 58, 11.95f, true},
      {GameQuality::Normal, 58, 12.05f, false}, {GameQuality::Normal, 62, 11.95f, false},
      {GameQuality::Normal, 120, 1.02f, false},
      {GameQuality::Hard, 88, 14.95f, true},    {GameQuality::Hard, 88, 15.05f, false},
      {GameQuality::Hard, 92, 1.95f, true},     {GameQuality::Hard, 150, 2.05f, false},
      {GameQuality::Hard, 92, 14.0f, false},    {GameQuality::Insane, 178, 19.9f, true},
      {GameQuality::Insane, 90, 20.1f, false},  {GameQuality::Insane, 0, 19.9f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeesPlayerAt(c.quality, c.angle, c.distance), c.seen)
        << "level " << static_cast<int>(c.quality) << ", " << c.angle << " degrees, " << c.distance << " m";
  }
}

}  // namespace
}  // namespace enemy_test
