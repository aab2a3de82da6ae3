// The mover against tilted boxes (answered by Bullet's general sweep, not the closed forms) and
// against solids it already overlaps: it climbs, it is blocked, and it never sinks through a floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/LevelGeometry.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kSlabTop = 0.6f;
// The tilted obstacles stand on their own layer so that overlaps with them can be asked for alone.
constexpr int kTiltedLayer = 8;

// A ramp the way the level builders make one: the object stands on the middle of the walking
// surface, tilted about x, and its box hangs below that surface by the collider's centre.
GameObject* TiltedRamp(const Vector3& foot, float yaw, float run, float rise, float width, float thickness) {
  const float pitch = std::atan2(rise, run) * Mathf::Rad2Deg;
  const Vector3 along(std::sin(yaw * Mathf::Deg2Rad), 0, std::cos(yaw * Mathf::Deg2Rad));
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->transform().SetPositionAndRotation(foot + along * (run * 0.5f) + Vector3(0, rise * 0.5f, 0),
                                           Quat::Euler(-pitch, yaw, 0));
  ramp->SetLayer(kTiltedLayer);
  auto* box = ramp->AddComponent<BoxCollider>(Vector3(width, thickness, std::hypot(run, rise)));
  box->SetCenter({0, -thickness * 0.5f, 0});
  return ramp;
}

class ControllerContactTest : public testing_support::EngineTest {
 protected:
  // A 60 cm floor slab (top at y = 0.6, 16 m square, nothing below it) and a player whose
  // position is its feet.
  void SetUp() override {
    EngineTest::SetUp();
    CreateStaticBox("Slab", {0, kSlabTop * 0.5f, 0}, {16, kSlabTop, 16});
    player = GameObject::Create("Player");
    cc = player->AddComponent<CharacterController>(0.35f, 1.8f);
    cc->SetCenter({0, 0.9f, 0});
    mover = player->AddComponent<FirstPersonController>();
    mover->ChangeSpeed(3.7f);
    mover->Teleport({0, kSlabTop + 0.02f, -6}, Quat::identity);
    Frames(30);  // settle onto the floor
  }
  Vector3 Feet() const { return player->transform().position(); }
  // Whether the capsule, less 2 cm all round, is inside a tilted obstacle.
  bool InsideTilted() const {
    for (float up = 0.35f; up <= 1.45f + 1e-3f; up += 0.275f)
      if (Physics::CheckSphere(Feet() + Vector3(0, up, 0), 0.33f, 1 << kTiltedLayer)) return true;
    return false;
  }
  // Walks for `seconds`; answers the lowest the feet came, and counts the frames it ended
  // inside a tilted obstacle.
  float Walk(const Vector2& stick, float seconds) {
    mover->SetMoveInput(stick);
    float lowest = Feet().y;
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kStep)); i < n; ++i) {
      Frames(1, kStep);
      lowest = std::min(lowest, Feet().y);
      if (InsideTilted()) ++framesInside;
    }
    return lowest;
  }
  int framesInside = 0;

  GameObject* player = nullptr;
  CharacterController* cc = nullptr;
  FirstPersonController* mover = nullptr;
};

TEST_F(ControllerContactTest, ClimbsATiltedBoxRampToTheUpperFloor) {
  // About 30 degrees: 3.4 m up over 6 m, then a floor at the top.
  TiltedRamp({0, kSlabTop, -3}, 0.0f, 6.0f, 3.4f, 2.0f, 0.2f);
  Frames(1);
  CreateStaticBox("Upper", {0, kSlabTop + 3.4f - 0.1f, 6}, {4, 0.2f, 6});
  // Also from a spawn point a little inside the floor, where the ramp's foot overlaps it too.
  for (const float start : {0.02f, -0.15f}) {
    mover->Teleport({0, kSlabTop + start, -4}, Quat::identity);
    framesInside = 0;
    Walk({0, 1}, 4.0f);
    EXPECT_NEAR(Feet().y, kSlabTop + 3.4f, 0.03f) << start;
    EXPECT_GT(Feet().z, 3.5f) << "on the upper floor from " << start;
    EXPECT_TRUE(cc->isGrounded()) << start;
    EXPECT_EQ(framesInside, 0) << "sank into the ramp from " << start;
  }
}

TEST_F(ControllerContactTest, ATiltedBoxTallerThanTheStepBlocks) {
  struct Case {
    const char* what;
    Quaternion rotation;
  };
  const Case cases[] = {
      {"rolled 20 degrees", Quat::Euler(0, 0, 20)},
      {"turned and leaning back", Quat::Euler(-15, 30, 0)},
      {"leaning over the walker", Quat::Euler(15, 0, 0)},
  };
  for (const Case& c : cases) {
    // Wide enough that sliding along it does not get round it in the time walked.
    GameObject* block = CreateStaticBox("Block", {0, kSlabTop + 0.6f, 0}, {10, 1.2f, 1}, nullptr, c.rotation);
    block->SetLayer(kTiltedLayer);
    framesInside = 0;
    Frames(1);
    mover->Teleport({0, kSlabTop + 0.02f, -3}, Quat::identity);
    Frames(2);
    const float lowest = Walk({0, 1}, 2.0f);
    // Seen from the block, the capsule's middle stays in front of the face it walked at.
    const Vector3 local = block->transform().InverseTransformPoint(Feet() + Vector3(0, 0.9f, 0));
    EXPECT_LT(local.z, -0.5f - 0.2f) << c.what;
    EXPECT_GT(local.z, -1.6f) << c.what;
    EXPECT_NEAR(Feet().y, kSlabTop, 0.03f) << c.what;
    EXPECT_GT(lowest, kSlabTop - 0.02f) << c.what;
    EXPECT_TRUE(cc->collisionFlags() & kCollisionSides) << c.what;
    EXPECT_EQ(framesInside, 0) << c.what;
    Destroy(block);
    Frames(1);
  }
}

TEST_F(ControllerContactTest, PushedIntoTheWedgeUnderATiltedSlabItStaysOnTheFloor) {
  // A 20 degree slab rising towards -z from z = 0: walking at it from under its high end, the
  // head meets its underside, a face that pushes down and back, and the floor must hold.
  TiltedRamp({0, kSlabTop, 0}, 180.0f, 8.0f, 8.0f * std::tan(20.0f * Mathf::Deg2Rad), 3.0f, 0.3f);
  Frames(1);
  mover->Teleport({0.4f, kSlabTop + 0.02f, -6.5f}, Quat::identity);
  Frames(2);
  // Straight in, then at an angle so that it slides along the wedge.
  float lowest = Walk({0, 1}, 2.0f);
  lowest = std::min(lowest, Walk({0.5f, 0.5f}, 1.0f));
  EXPECT_GT(lowest, kSlabTop - 0.02f);
  EXPECT_NEAR(Feet().y, kSlabTop, 0.03f);
  EXPECT_LT(Feet().z, -5.0f) << "held back by the slab";
  EXPECT_TRUE(cc->isGrounded());
  // Put a little into both the slab and the floor, it comes out onto the floor.
  mover->Teleport({0.4f, kSlabTop - 0.05f, -5.5f}, Quat::identity);
  lowest = Walk({0, 1}, 1.0f);
  EXPECT_GT(lowest, kSlabTop - 0.06f);
  EXPECT_NEAR(Feet().y, kSlabTop, 0.03f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerContactTest, TeleportedIntoTheFloorItComesOutOnTopAndStaysThere) {
  // Also beside walls and right at the slab's edge, where the floor is nearer sideways than up.
  CreateStaticBox("Wall", {7.9f, kSlabTop + 1.2f, 0}, {0.2f, 2.4f, 16});
  struct Case {
    const char* what;
    Vector3 feet;
    Vector2 stick;
  };
  const Case cases[] = {
      {"a little into the floor", {0, kSlabTop - 0.1f, 0}, {0, 1}},
      {"feet at the slab's bottom", {0, 0.0f, 0}, {0, 1}},
      {"against the wall", {7.5f, kSlabTop - 0.3f, 0}, {0.8f, 0.6f}},
      {"at the slab's edge", {0, kSlabTop - 0.3f, -7.7f}, {1, 0}},
  };
  for (const Case& c : cases) {
    mover->Teleport(c.feet, Quat::identity);
    Frames(3);
    EXPECT_NEAR(Feet().y, kSlabTop, 0.03f) << c.what;
    const float lowest = Walk(c.stick, 1.5f);
    EXPECT_GT(lowest, kSlabTop - 0.05f) << c.what;
    EXPECT_TRUE(cc->isGrounded()) << c.what;
    Walk({0, 0}, 0.1f);
  }
}

}  // namespace
