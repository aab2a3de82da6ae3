// The Butcher's creation, configuration and patrol in the test arena.
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

using game::ButcherBehaviourEnum;
using game::GameQuality;

class EnemyPatrolTest : public EnemySceneTest {
 protected:
  // The player out of everyone's way, so that nothing interrupts the patrol.
  static SceneOptions PlayerFarAway() {
    // Two hundred metres out lies far beyond the 12 m sight distance of the Normal table, so
    // neither sight nor sound starts a chase. The height is the ground plus 1 m because the
    // player's origin is the centre of his capsule, not his feet.
    SceneOptions o;
    o.playerAt = {200.0f, content::TestArena::kGroundY + 1.0f, 200.0f};
    return o;
  }
};

TEST_F(EnemyPatrolTest, TakesTheDifficultyTableWhenItStarts) {
  struct Case {
    GameQuality quality;
    // Rows fill these by position, so the order here must match the columns below: in the Normal
    // row 60 is the angle, 2.5 the dead distance and the last 3.0 the chase speed.
    float angle, dead, back, detect, noize, chance, delay, toLast, chase;
  };
  const Case cases[] = {
      {GameQuality::Normal, 60, 2.5f, 1, 12, 10, 25, 1.5f, 2.6f, 3.0f},
      {GameQuality::Hard, 90, 2.6f, 2, 15, 12, 45, 1.0f, 3.0f, 3.3f},
      {GameQuality::Insane, 180, 2.8f, 5, 20, 18, 75, 0.5f, 3.4f, 3.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.quality));
    Restart();
    SceneOptions o;
    o.quality = c.quality;
    // Load sets the complexity before it builds the scene and then runs one frame, so the getters
    // below are read after the enemy has started with this case's quality.
    Load(o);
    EXPECT_FLOAT_EQ(enemy->DetectAngle(), c.angle);
    EXPECT_FLOAT_EQ(enemy->DeadDistance(), c.dead);
    EXPECT_FLOAT_EQ(enemy->DistanceDetectWhenPlayerBack(), c.back);
    EXPECT_FLOAT_EQ(enemy->DistanceDetect(), c.detect);
    EXPECT_FLOAT_EQ(enemy->DistanceDetectNoize(), c.noize);
    EXPECT_FLOAT_EQ(enemy->GetOutChance(), c.chance);
    EXPECT_FLOAT_EQ(enemy->DelayWhenDetect(), c.delay);
    EXPECT_FLOAT_EQ(enemy->SpeedToLastPosition(), c.toLast);
    EXPECT_FLOAT_EQ(enemy->MoveToPlayerSpeed(), c.chase);
    // These two are the same at each difficulty, so they stand outside the table.
    EXPECT_FLOAT_EQ(enemy->LookAroundTime(), 4.0f);
    EXPECT_FLOAT_EQ(enemy->PatrollingSpeed(), 2.0f);
  }
}

TEST_F(EnemyPatrolTest, GhostModeIsBlindAndDeafAndSaysSo) {
  SceneOptions o;
  o.mode = ButcherBehaviourEnum::Ghost;
  Load(o);
  EXPECT_TRUE(enemy->IsBlind());
  EXPECT_FALSE(enemy->NoizeDetecting());
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Loading butcher: got state Ghost . Setting blind to true"));
}

TEST_F(EnemyPatrolTest, ALevelRunStartsUndetectedAndUntrapped) {
  // Both keys are set before loading, so their absence afterwards shows that the start of the
  // level deletes them rather than that they were never there.
  engine::Prefs::SetInt(game::keys::DetectPlayer, 1);
  engine::Prefs::SetInt(game::keys::TrapHit, 1);
  Load();
  EXPECT_FALSE(engine::Prefs::HasKey(game::keys::DetectPlayer));
  EXPECT_FALSE(engine::Prefs::HasKey(game::keys::TrapHit));
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Loading butcher: got state Normal . Setting blind to false"));
}

TEST_F(EnemyPatrolTest, WalksItsRouteInSequenceAndWraps) {
  Load(PlayerFarAway());
  std::vector<std::string> route = {"Patrol1", "Patrol2", "Patrol3"};
  std::vector<engine::Transform*> points;
  for (const auto& name : route) points.push_back(&GameObject::Find(name)->transform());
  enemy->ChangeWayPoints(points, false);
  ASSERT_EQ(enemy->CurrentWayPoint(), points[0]);
  std::vector<engine::Transform*> visited;
  // Four legs over three points take the route past its end: from point 0 the targets become 1, 2,
  // 0 and 1 again.
  for (int leg = 0; leg < 4; ++leg) {
    engine::Transform* target = enemy->CurrentWayPoint();
    // RunUntil answers a negative number when time runs out and 0 if the condition already holds,
    // so above zero means that he changed target after walking for at least a frame.
    ASSERT_GT(RunUntil([&] { return enemy->CurrentWayPoint() != target; }, 30.0f), 0.0f) << "leg " << leg;
    EXPECT_LT(engine::Distance(target->position(), EnemyPosition()), 3.0f) << "it turns only once there";
    visited.push_back(enemy->CurrentWayPoint());
  }
  EXPECT_EQ(visited, (std::vector<engine::Transform*>{points[1], points[2], points[0], points[1]}));
}

TEST_F(EnemyPatrolTest, RandomOrderNeverRepeatsAPointBackToBack) {
  Load(PlayerFarAway());
  std::vector<engine::Transform*> points;
  for (const char* name : {"Patrol1", "Patrol2", "Patrol3"}) points.push_back(&GameObject::Find(name)->transform());
  enemy->ChangeWayPoints(points, true);
  std::vector<engine::Transform*> visited{enemy->CurrentWayPoint()};
  // At most 5400 frames, which is 90 seconds, ending early at 12 entries. Only a change of target
  // is recorded, so a point drawn twice in a row would not show in this list; the direct draws
  // further down check that.
  for (int frame = 0; frame < 60 * 90 && visited.size() < 12; ++frame) {
    Frames(1);
    if (enemy->CurrentWayPoint() != visited.back()) visited.push_back(enemy->CurrentWayPoint());
  }
  ASSERT_GE(visited.size(), 8u) << "it keeps walking";
  EXPECT_EQ(std::set<engine::Transform*>(visited.begin(), visited.end()).size(), 3u);
  // Each draw skips the point it stands at.
  std::set<engine::Transform*> drawn;
  // No frames run here, so the current point stays put and each draw is compared with the same
  // one. Of three points that leaves two, the size expected below.
  for (int i = 0; i < 200; ++i) {
    engine::Transform* next = enemy->GetNextWayPoint(true);
    ASSERT_NE(next, enemy->CurrentWayPoint());
    drawn.insert(next);
  }
  EXPECT_EQ(drawn.size(), 2u);
  // Skipping the current point would leave nothing to choose from here, so the rule gives way and
  // the only point comes back.
  enemy->ChangeWayPoints({points[0]}, true);
  EXPECT_EQ(enemy->GetNextWayPoint(true), points[0]) << "a one-point route answers its point";
}

TEST_F(EnemyPatrolTest, ChaseTargetOffTheMeshFallsBackToTheNearestMeshPoint) {
  Load();
  // The top of the crate is no floor: the path ends on the mesh beside it, within 2.5 m.
  const Vector3 onCrate{11.5f, content::TestArena::kGroundY + 1.0f, 3.0f};
  const engine::NavMeshPath path = enemy->GetPath(onCrate);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LE(engine::Distance(path.corners.back(), onCrate), 2.5f);
  // A partial path is accepted as well as a complete one; only an invalid one fails.
  EXPECT_NE(path.status, engine::NavMeshPathStatus::PathInvalid);
  const Vector3 nowhere{40.0f, 0.0f, 40.0f};
  EXPECT_EQ(enemy->AvaliblePoint(nowhere), nowhere) << "no mesh near: the point itself";
}

TEST_F(EnemyPatrolTest, ASharpTurnAlmostStopsIt) {
  Load(PlayerFarAway());
  // Yaw 0 faces +z and the point lies at z = 1, 3 m behind him, so the turn is a full 180 degrees.
  PlaceEnemy({12.0f, content::TestArena::kGroundY, 4.0f}, 0.0f);
  // The next corner straight behind: turning more than 60 degrees, it crawls at 0.001 m/s.
  content::Point("Behind", {12.0f, content::TestArena::kGroundY, 1.0f});
  enemy->ChangeWayPoints({&GameObject::Find("Behind")->transform(), &GameObject::Find("Patrol3")->transform()}, false);
  Frames(3);
  EXPECT_TRUE(enemy->IsInRotate());
  EXPECT_FLOAT_EQ(agent().speed(), enemy->_speedWhenRotate);
  ASSERT_GT(RunUntil([&] { return !enemy->IsInRotate(); }, 5.0f), 0.0f);
  // The speed is read one frame after the turn ends, so the flag and the agent's speed need not
  // change in the same frame.
  Frames(1);
  EXPECT_FLOAT_EQ(agent().speed(), enemy->PatrollingSpeed());
}

TEST_F(EnemyPatrolTest, StandingOnHisSteeringTargetHeKeepsHisFacing) {
  SceneOptions o = PlayerFarAway();
  o.frozen = true;
  Load(o);
  // Yaw 90 faces +x, so an unchanged facing has a forward x of 1; a fall back to yaw 0 would make
  // it 0.
  PlaceEnemy({12.0f, content::TestArena::kGroundY, 4.0f}, 90.0f);
  ASSERT_EQ(agent().steeringTarget(), EnemyPosition()) << "nowhere to look";
  for (const bool smooth : {false, true}) {
    enemy->LookAt(smooth);
    EXPECT_NEAR(butcher->transform().forward().x, 1.0f, 1e-4f) << (smooth ? "smooth" : "at once");
    EXPECT_FALSE(enemy->IsInRotate());
  }
}

TEST_F(EnemyPatrolTest, MoveToPointWalksThereAndActivates) {
  SceneOptions o = PlayerFarAway();
  o.frozen = true;
  Load(o);
  engine::Transform* target = &GameObject::Find("Patrol2")->transform();
  enemy->MoveToPoint(target);
  // He starts frozen and MoveToPoint lifts that only on arrival, so the end of the freeze serves
  // as the signal that he is there.
  ASSERT_GT(RunUntil([&] { return !enemy->IsFreezed(); }, 30.0f), 0.0f);
  EXPECT_LT(engine::Distance(target->position(), EnemyPosition()), 2.0f);
}

TEST_F(EnemyPatrolTest, TeleportAndFreeze) {
  Load(PlayerFarAway());
  content::Point("Far", {12.0f, content::TestArena::kUpperY, 12.0f});
  // No frame runs before the checks, so both the position and the floor count must be right as
  // soon as the call returns.
  enemy->ChangePosition(&GameObject::Find("Far")->transform());
  EXPECT_NEAR(engine::Distance(EnemyPosition(), {12.0f, content::TestArena::kUpperY, 12.0f}), 0.0f, 0.2f);
  EXPECT_EQ(enemy->InFloorCount(), 2);
  enemy->Deactivate();
  const Vector3 before = EnemyPosition();
  Seconds(2.0f);
  EXPECT_LT(engine::Distance(before, EnemyPosition()), 0.01f);
  EXPECT_TRUE(enemy->IsFreezed());
  enemy->Activate();
  Seconds(2.0f);
  // The position taken before the freeze still serves as the start, since he has not moved from
  // it. At 2 m/s he could cover 4 m in this time, so 0.5 m leaves room for a slow turn first.
  EXPECT_GT(engine::Distance(before, EnemyPosition()), 0.5f);
}

}  // namespace
}  // namespace enemy_test
