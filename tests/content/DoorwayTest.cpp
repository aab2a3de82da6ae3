// Doors placed by level files: a two-leaf door swings both leaves to one side, a door that starts
// jammed cannot be moved and shuts its doorway to paths, a lock hung on a door keeps the Butcher
// out until the door first opens and then falls, a shut door hides the room behind it from sight,
// and a door's parts are on its layer, so that rays that leave that layer out pass through its
// leaves.
#include <gtest/gtest.h>

#include "content/level/Level.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace content::level;
using engine::GameObject;
using engine::Vector3;

// Three rooms in a row, 4 m deep, joined by doorways in the walls x = 4 and x = 8: the stuck door
// between the first two; the locked door, its padlock hung on it, between the last two. The gate,
// two leaves on layer 11, stands in the first room's south wall.
constexpr const char* kDoors = R"({"objects": [
  {"name": "West", "components": {"Room": {"outline": [[0, 0], [3.9, 0], [3.9, 4], [0, 4]],
    "openings": [{"wall": 1, "offset": 1.5, "width": 1.0}, {"wall": 0, "offset": 1.0, "width": 2.0, "height": 2.4}]}}},
  {"name": "Middle", "position": [4.1, 0, 0], "components": {"Room": {"outline": [[0, 0], [3.8, 0], [3.8, 4], [0, 4]],
    "openings": [{"wall": 3, "offset": 1.5, "width": 1.0}, {"wall": 1, "offset": 1.5, "width": 1.0}]}}},
  {"name": "East", "position": [8.1, 0, 0], "components": {"Room": {"outline": [[0, 0], [3.9, 0], [3.9, 4], [0, 4]],
    "openings": [{"wall": 3, "offset": 1.5, "width": 1.0}]}}},
  {"name": "Stuck", "position": [4, 0, 2], "yaw": -90,
   "components": {"Doorway": {"width": 1.0, "swing": {}, "jammed": true}}},
  {"name": "Locked", "position": [8, 0, 2], "yaw": -90,
   "components": {"Doorway": {"width": 1.0, "swing": {}, "lock": "Locked/Padlock"}},
   "children": [{"name": "Padlock", "position": [0.38, 1.05, 0.06], "layer": 10, "components": {
     "BoxCollider": {"size": [0.1, 0.13, 0.06]}, "Lock": {}}},
                {"name": "LockedSight", "position": [0, 1.1, 0], "components": {"VisibilityPortal": {
                  "size": [1.0, 2.2, 0.6], "roomA": "MiddleView", "roomB": "EastView"}}}]},
  {"name": "MiddleView", "position": [6.0, 0, 2], "components": {"VisibilityRoom": {"size": [4.2, 3, 4.4]}}},
  {"name": "EastView", "position": [10.0, 0, 2], "components": {"VisibilityRoom": {"size": [4.2, 3, 4.4]}}},
  {"name": "Gate", "position": [2.0, 0, -0.1], "layer": 11,
   "components": {"Doorway": {"width": 2.0, "height": 2.4, "leaves": 2, "swing": {"openDegrees": 90}}}},
  {"name": "Navigation", "components": {"NavMeshSurface": {}}}
]})";

class DoorwayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Problems problems;
    auto plan = ReadLevelText("doors.json", kDoors, problems);
    ASSERT_NE(plan, nullptr) << problems.ToString();
    engine::SceneManager::Register("Doors", [plan](engine::Scene&) {
      Problems p;
      EXPECT_TRUE(BuildLevel(*plan, p)) << p.ToString();
    });
    engine::SceneManager::LoadScene("Doors");
    Frames(2);
  }
  static game::InvolveDoor* Door(const char* name) { return GameObject::Find(name)->GetComponent<game::InvolveDoor>(); }
  static Vector3 LeafAt(const char* door, const char* hinge) {
    return GameObject::Find(door)->transform().Find(std::string(hinge) + "/Leaf")->position();
  }
  static bool Walkable(const Vector3& from, const Vector3& to) {
    engine::NavMeshPath path;
    return engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path) &&
           path.status == engine::NavMeshPathStatus::PathComplete;
  }
};

TEST_F(DoorwayTest, TwoLeavesSwingOpenToTheSameSide) {
  const Vector3 left = LeafAt("Gate", "Hinge"), right = LeafAt("Gate", "HingeRight");
  EXPECT_NEAR(left.x, 1.5f, 1e-3f);
  EXPECT_NEAR(right.x, 2.5f, 1e-3f);
  Door("Gate")->OpenDoor();
  Frames(90);
  const Vector3 leftOpen = LeafAt("Gate", "Hinge"), rightOpen = LeafAt("Gate", "HingeRight");
  // Each leaf turned about its own hinge at the opening's sides, both into the same side.
  EXPECT_NEAR(leftOpen.x, 1.0f, 0.05f);
  EXPECT_NEAR(rightOpen.x, 3.0f, 0.05f);
  EXPECT_GT(std::fabs(leftOpen.z + 0.1f), 0.4f);
  EXPECT_GT((leftOpen.z + 0.1f) * (rightOpen.z + 0.1f), 0.0f) << "both on one side of the wall";
}

TEST_F(DoorwayTest, AJammedDoorNeitherMovesNorLetsPathsThrough) {
  game::InvolveDoor* stuck = Door("Stuck");
  EXPECT_TRUE(stuck->Jamed());
  stuck->Involve(false, nullptr);
  Frames(60);
  EXPECT_FALSE(stuck->IsOpened());
  EXPECT_FALSE(Walkable({2.0f, 0.0f, 2.0f}, {6.0f, 0.0f, 2.0f}));
  stuck->Wedge();
  Frames(1);
  EXPECT_TRUE(Walkable({2.0f, 0.0f, 2.0f}, {6.0f, 0.0f, 2.0f})) << "freed, the Butcher may open it";
}

TEST_F(DoorwayTest, AHangingLockKeepsTheButcherOutUntilTheDoorFirstOpensAndThenFalls) {
  game::InvolveDoor* locked = Door("Locked");
  Door("Stuck")->Wedge();
  ASSERT_TRUE(locked->HaveLock());
  EXPECT_EQ(locked->Lock(), GameObject::Find("Padlock")->GetComponent<game::InvolveLock>());
  Frames(1);
  EXPECT_FALSE(Walkable({6.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f}));
  locked->Involve(false, nullptr);
  Frames(90);
  EXPECT_TRUE(locked->IsOpened());
  EXPECT_FALSE(locked->HaveLock()) << "the lock fell";
  EXPECT_EQ(GameObject::Find("Padlock")->GetComponent<game::InvolveLock>(), nullptr);
  locked->Involve(false, nullptr);
  Frames(90);
  EXPECT_FALSE(locked->IsOpened());
  EXPECT_TRUE(Walkable({6.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f})) << "shut again, but free to open";
}

TEST_F(DoorwayTest, ADoorShowsTheRoomBehindItOnlyWhileItIsOpenOrSwinging) {
  game::InvolveDoor* door = Door("Locked");
  auto* sight = GameObject::Find("LockedSight")->GetComponent<engine::VisibilityPortal>();
  EXPECT_FALSE(sight->open) << "shut";
  door->Involve(false, nullptr);
  Frames(1);
  EXPECT_TRUE(sight->open) << "opening";
  Frames(90);
  EXPECT_TRUE(sight->open) << "open";
  door->Involve(false, nullptr);
  Frames(1);
  EXPECT_TRUE(sight->open) << "still swinging shut";
  Frames(90);
  EXPECT_FALSE(sight->open) << "shut again";
}

TEST_F(DoorwayTest, RaysThatLeaveADoorsLayerOutPassThroughItsLeaves) {
  for (const char* part : {"Hinge", "Hinge/Leaf", "HingeRight", "HingeRight/Leaf"})
    EXPECT_EQ(GameObject::Find("Gate")->transform().Find(part)->gameObject().layer(), 11) << part;
  engine::RaycastHit hit;
  const Vector3 from{1.5f, 1.2f, 1.0f};
  ASSERT_TRUE(engine::Physics::Raycast(from, engine::Vec3::back, 3.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Leaf");
  EXPECT_FALSE(engine::Physics::Raycast(from, engine::Vec3::back, 3.0f, hit, ~(1 << 11)));
}

}  // namespace
