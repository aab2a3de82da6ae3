// The Butcher in the test arena: opening the ArenaDoor in his way, giving up at doors he may
// not work, the quieter sound of an enemy on the other floor, and his footsteps.
#include "tests/scenarios/EnemyScene.h"

namespace enemy_test {
namespace {

constexpr float g = content::TestArena::kGroundY;

class EnemyDoorTest : public EnemySceneTest {
 protected:
  // The enemy in RoomB facing the closed door, frozen until the test lets it go; the player far
  // away.
  void LoadBeforeTheDoor(float metresFromTheDoor = 3.0f) {
    SceneOptions o;
    o.enemyAt = {8.0f + metresFromTheDoor, g, 4.0f};
    o.enemyYaw = -90.0f;
    o.playerAt = {200.0f, g + 1.0f, 200.0f};
    o.route = {"Patrol1", "Patrol2"};  // both in RoomA, through the door
    o.frozen = true;
    Load(o);
  }
  void FaceTheDoor() {
    PlaceEnemy({11.0f, g, 4.0f}, -90.0f);
    Frames(1);
  }
};

TEST_F(EnemyDoorTest, OpensAClosedDoorSilentlyAndStandsASecond) {
  LoadBeforeTheDoor(6.0f);
  ASSERT_FALSE(door->IsOpened());
  enemy->Activate();
  int noises = 0;
  game::PlayerNoize::OnMakeNoize().Subscribe([&](bool) { ++noises; });
  const float opened = RunUntil([&] { return door->IsOpened(); }, 5.0f);
  ASSERT_GT(opened, 0.5f) << "it walks up to the door first";
  EXPECT_LE(engine::Distance(EnemyPosition(), {8.0f, g, 4.0f}), 3.6f) << "within the probe's reach";
  EXPECT_TRUE(enemy->IsOpeningDoor());
  EXPECT_TRUE(enemy->IsFreezed());
  EXPECT_EQ(noises, 0) << "the enemy opens doors without a sound the enemy would hear";
  const Vector3 at = EnemyPosition();
  Seconds(0.95f);
  EXPECT_LT(engine::Distance(at, EnemyPosition()), 0.01f);
  EXPECT_TRUE(enemy->IsOpeningDoor());
  Seconds(0.1f);
  EXPECT_FALSE(enemy->IsOpeningDoor());
  EXPECT_FALSE(enemy->IsFreezed());
  // And walks on through the doorway into RoomA.
  ASSERT_GT(RunUntil([&] { return EnemyPosition().x < 7.0f; }, 10.0f), 0.0f);
}

// The door pause lifts the freeze it began, and only that one: a stun, the final scene or a
// script's freeze begun during the second outlasts it.
TEST_F(EnemyDoorTest, TheDoorPauseLiftsOnlyItsOwnFreeze) {
  struct Case {
    const char* what;
    void (*freeze)(EnemyController&);
  };
  const Case cases[] = {
      {"the fear ward's stun", [](EnemyController& e) { e.Stun(); }},
      {"the final scene", [](EnemyController& e) { e.SetAngry(nullptr); }},
      {"a script's freeze", [](EnemyController& e) { e.Deactivate(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    LoadBeforeTheDoor(6.0f);
    enemy->Activate();
    ASSERT_GT(RunUntil([&] { return enemy->IsOpeningDoor(); }, 5.0f), 0.0f);
    Seconds(0.5f);
    c.freeze(*enemy);
    Seconds(1.0f);
    EXPECT_FALSE(enemy->IsOpeningDoor());
    EXPECT_TRUE(enemy->IsFreezed());
  }
}

TEST_F(EnemyDoorTest, GivesUpAtDoorsItMayNotWork) {
  struct Case {
    const char* door;
    bool jammed;
    bool keepsChase;
  };
  // Without permission it gives up a search but not a chase; a jammed door ends both.
  const Case cases[] = {{"needs a key", false, true}, {"jammed", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.door);
    Restart();
    LoadBeforeTheDoor();
    if (c.jammed) {
      door->Jam();
    } else {
      door->Init(std::make_shared<game::Item>(game::ItemType::Key));
    }
    Frames(2);
    // A search toward RoomA: the probe sees the door and drops it.
    enemy->Activate();
    FaceTheDoor();
    enemy->SetDestination({4.0f, g + 1.0f, 4.0f});
    enemy->CheckDoorObstacle();
    EXPECT_FALSE(enemy->HavePassiveDestination());
    EXPECT_FALSE(door->IsOpened());
    // A chase: the player in view beside the door.
    PlacePlayer({9.0f, g + 1.0f, 6.0f});
    FaceTheDoor();
    ASSERT_GE(RunUntil([&] { return enemy->IsDetectPlayer(); }, 0.2f), 0.0f);
    PlaceEnemy({11.0f, g, 4.0f}, -90.0f);
    enemy->CheckDoorObstacle();
    EXPECT_EQ(enemy->IsDetectPlayer(), c.keepsChase);
    EXPECT_FALSE(door->IsOpened());
  }
}

TEST_F(EnemyDoorTest, ALockedDoorItMayWorkChangesNothing) {
  LoadBeforeTheDoor();
  GameObject* padlock = GameObject::Create("Padlock");
  auto* lock = padlock->AddComponent<game::InvolveLock>();
  lock->Init(std::make_shared<game::Item>(game::ItemType::Key));
  door->SetLock(lock);
  enemy->Activate();
  FaceTheDoor();
  enemy->SetDestination({4.0f, g + 1.0f, 4.0f});
  enemy->CheckDoorObstacle();
  EXPECT_FALSE(door->IsOpened());
  EXPECT_TRUE(enemy->HavePassiveDestination());
  EXPECT_FALSE(enemy->IsOpeningDoor());
}

TEST_F(EnemyDoorTest, ADoorItMayNotOpenIsAWallToItsPaths) {
  LoadBeforeTheDoor();
  const Vector3 roomA{4.0f, g, 4.0f};
  EXPECT_EQ(enemy->GetPath(roomA).status, engine::NavMeshPathStatus::PathComplete);
  door->Jam();
  Frames(1);
  EXPECT_NE(enemy->GetPath(roomA).status, engine::NavMeshPathStatus::PathComplete);
  door->Wedge();
  Frames(1);
  EXPECT_EQ(enemy->GetPath(roomA).status, engine::NavMeshPathStatus::PathComplete);
}

TEST_F(EnemyDoorTest, QuieterOnTheOtherFloorBeyondKillDistance) {
  struct Case {
    Vector3 player;
    float volume;
  };
  const Case cases[] = {{{3.0f, g + 1.0f, 3.0f}, 0.2f},                         // downstairs, far
                        {{10.0f, content::TestArena::kUpperY + 1.0f, 12.0f}, 1.0f}};  // upstairs with it
  for (const Case& c : cases) {
    Restart();
    SceneOptions o;
    o.enemyAt = {12.0f, content::TestArena::kUpperY, 11.0f};
    o.route = {"Patrol4"};
    o.playerAt = c.player;
    Load(o);
    Frames(3);
    EXPECT_EQ(enemy->InFloorCount(), 2);
    EXPECT_FLOAT_EQ(enemy->AudioController()->VoiceSource()->volume, c.volume);
    EXPECT_FLOAT_EQ(enemy->AudioController()->FootStepsSource()->volume, c.volume);
  }
}

TEST_F(EnemyDoorTest, FootstepsComeFromTheWalkAndRunClips) {
  SceneOptions o;
  o.playerAt = {200.0f, g + 1.0f, 200.0f};
  Load(o);
  engine::Log::ClearRecent();
  Seconds(3.0f);
  EXPECT_GE(enemy->AudioController()->LastFootStep(), 2) << "the walk clip's first step is from the main set";
  EXPECT_FALSE(engine::Log::Contains("fix butcher footstep")) << "walking, not running";
  enemy->SetDestination({3.0f, g + 1.0f, 6.0f});
  Seconds(2.0f);
  EXPECT_TRUE(engine::Log::Contains("fix butcher footstep")) << "the right foot of the run clip";
}

}  // namespace
}  // namespace enemy_test
