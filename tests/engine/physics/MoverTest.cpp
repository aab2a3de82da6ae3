/*
 * Drives a player over simple static geometry and checks where it ends up: its speed, and how it
 * meets walls, slopes, steps, drops, teleports and a moving parent. The fixture builds a floor and
 * a settled player for each test. A test sets the stick on the FirstPersonController and runs
 * frames, then reads the outcome from the player's position and the CharacterController's grounded
 * state, flags and velocity. The stick keeps its value after Walk returns, so later frames go on
 * walking until it is set again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/LevelGeometry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using physics_test::TriggerLog;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class MoverTest : public testing_support::EngineTest {
 protected:
  // A 40 m floor with its top at y = 0, and a player whose position is its feet.
  void SetUp() override {
    EngineTest::SetUp();
    CreateStaticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    player = GameObject::Create("Player");
    cc = player->AddComponent<CharacterController>(0.4f, 1.8f);
    // Half the 1.8 m height, which puts the bottom of the capsule at the object's position; the
    // tests rely on that when they read Feet().
    cc->SetCenter({0, 0.9f, 0});
    mover = player->AddComponent<FirstPersonController>();
    mover->ChangeSpeed(4.0f);
    Frames(2);  // settle onto the floor
  }
  Vector3 Feet() const { return player->transform().position(); }
  void Walk(const Vector2& stick, float seconds) {
    mover->SetMoveInput(stick);
    // Rounded, because a quotient just under a whole number would lose a frame when truncated: at
    // 4 m/s that is nearly 7 cm, well over the 1 cm most distance checks allow.
    Frames(static_cast<int>(std::lround(seconds / kStep)), kStep);
  }

  GameObject* player = nullptr;
  CharacterController* cc = nullptr;
  FirstPersonController* mover = nullptr;
};

// At a top speed of 4 m/s, half deflection gives 4 * 0.5 * 0.5 = 1 m/s and 0.3 gives 0.36. The
// last two cases bracket the point where full speed is reported: 0.995 counts, 0.99 does not.
TEST_F(MoverTest, SpeedGrowsWithTheSquareOfTheDeflection) {
  ASSERT_TRUE(cc->isGrounded());
  struct Case {
    Vector2 stick;
    float metresPerSecond;
    bool maxSpeed;
  };
  const Case cases[] = {
      {{0, 1}, 4.0f, true},       {{0, 2}, 4.0f, true},  // clamped to full deflection
      {{0, 0.5f}, 1.0f, false},   {{0.3f, 0}, 0.36f, false},
      {{0, 0.995f}, 3.9601f, true}, {{0, 0.99f}, 3.9204f, false},
  };
  // The player is not brought back between cases. The forward walks add up to about 16.9 m and the
  // floor ends at 20, so another second at full speed would take it over the edge.
  for (const Case& c : cases) {
    const Vector3 before = Feet();
    Walk(c.stick, 1.0f);
    const Vector3 moved = Feet() - before;
    EXPECT_NEAR(Length(moved), c.metresPerSecond, 0.01f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(mover->currentSpeed(), c.metresPerSecond, 1e-4f);
    EXPECT_NEAR(Length(cc->velocity()), c.metresPerSecond, 0.01f);
    EXPECT_EQ(mover->IsMaxSpeed(), c.maxSpeed);
    EXPECT_TRUE(cc->isGrounded());
  }
}

TEST_F(MoverTest, TheGameClearsIsMaxSpeedAndTheNextFullStepSetsItAgain) {
  Walk({0, 1}, 0.1f);
  ASSERT_TRUE(mover->IsMaxSpeed());
  mover->SetIsMaxSpeed(false);
  EXPECT_FALSE(mover->IsMaxSpeed());
  Frames(1);
  EXPECT_TRUE(mover->IsMaxSpeed());
  Walk({0, 0}, 0.1f);
  EXPECT_FALSE(mover->IsMaxSpeed());
}

TEST_F(MoverTest, WalksAlongTheObjectsHorizontalAxes) {
  // The pitch must not shorten the step: half a second covers 2 m, where motion along the tilted
  // view would cover only about 1.88 m on the level.
  player->transform().SetRotation(Quat::Euler(20, 90, 0));  // facing +X, head tilted down
  Walk({0, 1}, 0.5f);
  EXPECT_NEAR(Feet().x, 2.0f, 0.01f);
  EXPECT_NEAR(Feet().z, 0.0f, 0.01f);
  Walk({-1, 0}, 0.5f);  // left of +X is +Z
  EXPECT_NEAR(Feet().z, 2.0f, 0.01f);
}

TEST_F(MoverTest, DisabledItDoesNotMove) {
  mover->SetEnabled(false);
  const Vector3 before = Feet();
  Walk({0, 1}, 0.5f);
  EXPECT_EQ(Feet(), before);
  mover->SetEnabled(true);
  Walk({0, 1}, 0.5f);
  EXPECT_NEAR(Feet().z - before.z, 2.0f, 0.01f);
}

TEST_F(MoverTest, StopsAtAWallWithoutTunnellingEvenAtFullSpeed) {
  CreateStaticBox("Wall", {0, 1.5f, 3}, {10, 3, 0.1f});
  mover->ChangeSpeed(60.0f);  // a metre a frame against a 10 cm wall
  Walk({0, 1}, 1.0f);
  // The wall's near face is at 2.95 and the radius is 0.4, so the feet may come to 2.55 at most,
  // and the next check lets them stop no more than 5 cm short.
  EXPECT_LT(Feet().z, 3.0f - 0.05f - 0.4f + 1e-4f);
  EXPECT_GT(Feet().z, 3.0f - 0.05f - 0.4f - 0.05f);
  EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
  EXPECT_TRUE(cc->collisionFlags() & kCollisionSides);
}

TEST_F(MoverTest, SlidesAlongAWallWhenWalkingIntoItAtAnAngle) {
  CreateStaticBox("Wall", {0, 1.5f, 1}, {20, 3, 0.2f});
  player->transform().SetRotation(Quat::Euler(0, 45, 0));
  Walk({0, 1}, 2.0f);
  EXPECT_LT(Feet().z, 1.0f - 0.1f - 0.4f + 1e-4f);
  // Pressed against the wall, the part of the motion along it goes on.
  EXPECT_GT(Feet().x, 4.0f);
}

TEST_F(MoverTest, ClimbsToTheUpperFloorAndKeepsToTheWayGoingDown) {
  struct Case {
    const char* what;
    void (*build)();
    float landingZ;  // where the upper floor begins
  };
  const Case cases[] = {
      // Fifteen 20 cm steps up to a landing at 3 m.
      {"stairs", [] { CreateStairs("Way", {0, 0, 2}, Vec3::forward, 15, 0.2f, 0.3f, 2.0f); }, 6.5f},
      {"30 degree ramp", [] { CreateRamp("Way", {0, 0, 2}, Vec3::forward, 5.2f, 3.0f, 2.0f); }, 7.2f},
  };
  for (const Case& c : cases) {
    c.build();
    CreateStaticBox("UpperFloor", {0, 2.5f, c.landingZ + 5.0f}, {6, 1, 10});
    mover->Teleport({0, 0, 0}, Quat::identity);
    // Four seconds cover at most 16 m, which stays short of the upper floor's far edge at 16.5 for
    // the stairs and 17.2 for the ramp.
    Walk({0, 1}, 4.0f);
    EXPECT_NEAR(Feet().y, 3.0f, 0.03f) << c.what;
    EXPECT_GT(Feet().z, c.landingZ) << c.what;
    EXPECT_TRUE(cc->isGrounded()) << c.what;
    player->transform().SetRotation(Quat::Euler(0, 180, 0));
    mover->SetMoveInput({0, 1});
    int airborne = 0;
    // Stepped one frame at a time, since a brief hop off a stair or the slope would not show in
    // the state at the end.
    for (int i = 0; i < 240; ++i) {
      Frames(1, kStep);
      if (!cc->isGrounded()) ++airborne;
    }
    EXPECT_EQ(airborne, 0) << c.what;
    EXPECT_NEAR(Feet().y, 0.0f, 0.03f) << c.what;
    EXPECT_LT(Feet().z, 1.0f) << c.what;
    Destroy(GameObject::Find("Way"));
    Destroy(GameObject::Find("UpperFloor"));
    Frames(1);
  }
}

TEST_F(MoverTest, TooSteepOrTooHighIsNotClimbed) {
  struct Case {
    const char* what;
    void (*build)();
  };
  const Case cases[] = {
      {"60 degree slope", [] { CreateRamp("Steep", {0, 0, 2}, Vec3::forward, 1.2f, 2.0f, 4.0f); }},
      {"half-metre step", [] { CreateStaticBox("Ledge", {0, 0.25f, 3}, {4, 0.5f, 2}); }},
  };
  for (const Case& c : cases) {
    GameObject* obstacle = nullptr;
    c.build();
    // The label picks the object to look for: one containing "step" means the ledge, anything else
    // the slope, so rewording a label can break the lookup.
    obstacle = GameObject::Find(std::string(c.what).find("step") != std::string::npos ? "Ledge" : "Steep");
    ASSERT_NE(obstacle, nullptr);
    mover->Teleport({0, 0, 0}, Quat::identity);
    Walk({0, 1}, 3.0f);
    EXPECT_LT(Feet().y, 0.2f) << c.what;
    EXPECT_LT(Feet().z, 2.0f) << c.what;
    Destroy(obstacle);
    Frames(1);
  }
}

TEST_F(MoverTest, FallsUnderGravityAndLandsOnTheFloor) {
  mover->Teleport({0, 3, 0}, Quat::identity);
  Frames(1);
  EXPECT_FALSE(cc->isGrounded());
  Frames(60);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
  // Walking off a ledge: down it goes.
  CreateStaticBox("Table", {0, 0.5f, 5}, {2, 1, 2});
  mover->Teleport({0, 1, 5}, Quat::identity);
  Frames(30);
  ASSERT_NEAR(Feet().y, 1.0f, 0.02f);
  Walk({0, 1}, 1.5f);
  EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
}

TEST_F(MoverTest, TeleportSwitchesTheColliderOffForTheMoveOnly) {
  GameObject* zone = CreateTriggerBox("Zone", {0, 1, 0}, {3, 3, 3});
  auto* zoneLog = zone->AddComponent<TriggerLog>();
  GameObject* wall = CreateStaticBox("Wall", {0, 1.5f, 10}, {10, 3, 0.2f});
  (void)wall;
  Frames(1);
  ASSERT_EQ(zoneLog->Take(), (std::vector<std::string>{"enter:Player"}));
  // Through the wall, out of the zone at once.
  mover->Teleport({0, 0, 15}, Quat::Euler(0, 180, 0));
  // No frame has run since the teleport, so the exit has to be reported by the teleport itself.
  EXPECT_EQ(zoneLog->Take(), (std::vector<std::string>{"exit:Player"}));
  EXPECT_EQ(Feet(), Vector3(0, 0, 15));
  EXPECT_TRUE(cc->enabled());
  EXPECT_TRUE(cc->inWorld());
  RaycastHit hit;
  // Had the collider stayed off, this ray would reach the wall's face at z = 10.1 and report the
  // wall instead of the player.
  ASSERT_TRUE(Physics::Raycast({0, 1, 20}, {0, 0, -1}, 10.0f, hit));
  EXPECT_EQ(hit.gameObject, player);
  // A collider that was off stays off.
  cc->SetEnabled(false);
  mover->Teleport({0, 0, 0}, Quat::identity);
  EXPECT_FALSE(cc->enabled());
  Frames(1);
  EXPECT_TRUE(zoneLog->Take().empty());
}

TEST_F(MoverTest, ADisabledControllerPassesThroughEverything) {
  CreateStaticBox("Wall", {0, 1.5f, 1}, {10, 3, 0.2f});
  cc->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, 4.0f));
  cc->Move({0, 0, 3});
  EXPECT_EQ(Feet(), Vector3(0, 0, 3));
  cc->SetEnabled(true);
  // Coming back with the collider on, the player is stopped by the wall's far face at z = 1.1, one
  // radius away.
  cc->Move({0, 0, -3});
  EXPECT_GT(Feet().z, 1.1f + 0.4f - 1e-4f);
}

TEST_F(MoverTest, APlayerCarriedByAMovingParentTakesItsColliderAlong) {
  GameObject* lift = GameObject::Create("Lift");
  // With the mover off, only the parent's motion can shift the player. The two rays then check
  // that the collider is at x = 5 and no longer at x = 0.
  mover->SetEnabled(false);
  player->transform().SetParent(&lift->transform());
  lift->transform().SetPosition({5, 0, 0});
  Frames(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 1, -5}, {0, 0, 1}, 10.0f, hit));
  EXPECT_EQ(hit.gameObject, player);
  EXPECT_FALSE(Physics::Raycast({0, 1, -5}, {0, 0, 1}, 10.0f));
}

}  // namespace
