// The Butcher's object switched off in the middle of one of his timed routines (a chapter script
// hides him) and on again: nothing the routine would have undone stays set, and his decision
// loop runs on.
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

class EnemyDeactivationTest : public EnemySceneTest {};

TEST_F(EnemyDeactivationTest, RoutinesCutShortLeaveNothingSet) {
  struct Case {
    const char* what;
    void (*begin)(EnemyController&);
    bool (*stillSet)(const EnemyController&);
  };
  const Case cases[] = {
      {"the door pause", nullptr, [](const EnemyController& e) { return e.IsOpeningDoor() || e.IsFreezed(); }},
      {"the fear ward's blinding", [](EnemyController& e) { e.Blinding(EnemyController::kBlindingTime); },
       [](const EnemyController& e) { return e.FearWardUsed(); }},
      {"the look-around", [](EnemyController& e) { e.LookBack(5.0f); },
       [](const EnemyController& e) { return e.IdleStance; }},
      {"the chase voice's wait", [](EnemyController& e) { e.AudioController()->DetectPlayerVoice(); },
       [](const EnemyController& e) { return e.AudioController()->DetectDelayUse(); }},
  };
  constexpr float g = content::TestArena::kGroundY;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SceneOptions o;
    o.playerAt = {200.0f, g + 1.0f, 200.0f};
    if (!c.begin) {
      // Facing the closed door from RoomB, on the way to RoomA.
      o.enemyAt = {14.0f, g, 4.0f};
      o.enemyYaw = -90.0f;
      o.route = {"Patrol1", "Patrol2"};
    }
    Load(o);
    if (c.begin) {
      c.begin(*enemy);
    } else {
      ASSERT_GT(RunUntil([&] { return enemy->IsOpeningDoor(); }, 5.0f), 0.0f);
    }
    Frames(2);
    ASSERT_TRUE(c.stillSet(*enemy)) << "the routine runs";
    butcher->SetActive(false);
    Frames(2);
    butcher->SetActive(true);
    EXPECT_FALSE(c.stillSet(*enemy));
    const Vector3 before = EnemyPosition();
    Seconds(2.0f);
    EXPECT_GT(engine::Distance(before, EnemyPosition()), 0.5f) << "he walks his route again";
  }
}

}  // namespace
}  // namespace enemy_test
