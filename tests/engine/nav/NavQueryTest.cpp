/*
 * Asks the navigation mesh for paths, nearest points and rays, and checks which geometry becomes
 * floor when a mesh is baked. The first fixture loads a scene with a wall, a doorway and a crate,
 * and its tests question the mesh through static calls, some after shutting the door or baking
 * again. Two builder tests need no scene and feed triangles or a box straight to the builder. The
 * last test registers a scene of its own to see which colliders take part in a bake. Throughout, a
 * true result from a path query may still come with a partial path, so the status is checked
 * separately.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/nav/NavTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class NavQueryTest : public testing_support::EngineTest {
 protected:
  // Registration has to come before the load by name, and the doorway can be looked up only once
  // the scene's objects exist.
  void SetUp() override {
    EngineTest::SetUp();
    navtest::Register();
    SceneManager::LoadScene(navtest::kScene);
    Frames(1);
    door = GameObject::Find("Doorway")->GetComponent<NavDoorway>();
  }
  NavDoorway* door = nullptr;
  const Vector3 west{1.5f, 0, 5.2f};
  const Vector3 east{8.5f, 0, 5.2f};
};

TEST_F(NavQueryTest, SceneBakesOnLoadWithFloorOnBothSidesOfTheWall) {
  auto* surface = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>();
  ASSERT_NE(surface->data(), nullptr);
  EXPECT_FALSE(surface->bakePending());
  EXPECT_GT(door->polygonCount(), 0u) << "the doorway's floor got polygons of its own";
}

TEST_F(NavQueryTest, PathThroughTheDoorwayIsCompleteFromStartToEnd) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // A straight path would have just its start and its end; a third corner proves a turn.
  ASSERT_GE(path.corners.size(), 3u) << "the wall forces at least one turn";
  EXPECT_NEAR(Distance(path.corners.front(), west), 0.0f, 0.06f);
  EXPECT_NEAR(Distance(path.corners.back(), east), 0.0f, 0.06f);
  // Every corner near the wall lies inside the doorway gap.
  for (const Vector3& c : path.corners)
    if (std::abs(c.x - 5.0f) < 0.6f) {
      // The direct line runs along z = 5.2, well outside the gap from 2.3 to 3.7, so a path that
      // cut through the wall would be caught here.
      EXPECT_TRUE(c.z > 2.3f && c.z < 3.7f) << c.z;
    }
  EXPECT_GT(path.Length(), Distance(west, east));
}

TEST_F(NavQueryTest, UnreachableGoalGivesPartialPathToTheNearestReachablePoint) {
  NavMeshPath path;
  // The call succeeds because both ends lie near some floor, though no floor joins them. Only ends
  // that find no floor at all make it fail, as the next test shows.
  ASSERT_TRUE(NavMesh::CalculatePath(west, {20, 0, 3}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_LT(path.corners.back().x, 10.0f) << "the path ends on the floor it started on";
  EXPECT_GT(path.corners.back().x, 9.0f) << "at its edge nearest the goal";
}

TEST_F(NavQueryTest, StartOrGoalOffTheMeshGivesInvalidPath) {
  struct Case {
    Vector3 from, to;
  } cases[] = {{{50, 0, 50}, east}, {west, {50, 0, 50}}, {west, {1.5f, 9, 4.5f}}};
  for (const Case& c : cases) {
    NavMeshPath path;
    path.corners.push_back(Vec3::one);  // stale content must go
    EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
  }
}

TEST_F(NavQueryTest, GoalBesideTheMeshEdgeIsPartialUntilMovedOntoTheMesh) {
  // A point on the crate: the mesh stops short of it, as for a player standing on furniture.
  const Vector3 onCrate{2.5f, 1.0f, 1.5f};
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(east, onCrate, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition(onCrate, 2.5f, hit));
  // Sampling first turns a point the mesh does not reach into one it does, and the same query then
  // gives a complete path.
  ASSERT_TRUE(NavMesh::CalculatePath(east, hit.position, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavQueryTest, SamplePositionFindsTheNearestFloorOrNothingWithinTheDistance) {
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({1.5f, 1.2f, 4.5f}, 2.0f, hit));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.06f);
  EXPECT_NEAR(hit.distance, 1.2f, 0.06f);
  // The mask holds one bit per area, the form path queries take as their filter, so it is compared
  // with a shifted bit and not with the area number.
  EXPECT_EQ(hit.mask, 1 << NavArea::Walkable);

  EXPECT_FALSE(NavMesh::SamplePosition({1.5f, 1.2f, 4.5f}, 1.0f, hit)) << "floor is 1.2 m below";
  // The same hit object was filled by the successful call above, so a failed search has to clear
  // the flag.
  EXPECT_FALSE(hit.hit);
  EXPECT_FALSE(NavMesh::SamplePosition({50, 0, 50}, 2.5f, hit));
  // A distance of zero finds nothing even for a point at floor height.
  EXPECT_FALSE(NavMesh::SamplePosition({1.5f, 0, 4.5f}, 0.0f, hit));

  // The crate's top is no floor: the nearest point is on the ground beside it, kept an agent
  // radius clear of its sides.
  ASSERT_TRUE(NavMesh::SamplePosition({2.5f, 1.0f, 1.5f}, 2.5f, hit));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.06f);
  // The larger of the two offsets measures distance from a square crate. A point at (2.5, 2.3) has
  // offsets 0 and 0.8, which just meets the half width of 0.5 plus the radius of 0.3.
  const float offCentre = std::max(std::abs(hit.position.x - 2.5f), std::abs(hit.position.z - 1.5f));
  EXPECT_GE(offCentre, 0.5f + 0.3f);
}

TEST_F(NavQueryTest, ClosedDoorwayBlocksPathsUntilMadePassable) {
  door->SetPassable(false);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  EXPECT_LT(path.corners.back().x, 5.0f) << "the path stops on the near side of the door";

  door->SetPassable(true);
  ASSERT_TRUE(NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(NavQueryTest, DoorwayStateSurvivesARebake) {
  door->SetPassable(false);
  // A bake makes new polygons, so the closed state has to be applied to them again from the
  // doorway.
  ASSERT_TRUE(GameObject::Find("Navigation")->GetComponent<NavMeshSurface>()->Bake());
  NavMeshPath path;
  NavMesh::CalculatePath(west, east, NavMesh::AllAreas, path);
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavQueryTest, AreaMaskWithoutDoorsExcludesDoorwayFloor) {
  NavMeshPath path;
  // The door is open here. Its floor has an area of its own, and leaving that bit out of the mask
  // shuts it for this query alone.
  ASSERT_TRUE(NavMesh::CalculatePath(west, east, 1 << NavArea::Walkable, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
}

TEST_F(NavQueryTest, RaycastStopsAtTheWallAndPassesOverOpenFloor) {
  NavMeshHit hit;
  // True means the ray was blocked before its end, and the hit then holds the point and the edge's
  // normal. The sign of the normal is left open; it need only lie along X.
  EXPECT_TRUE(NavMesh::Raycast({1, 0, 5}, {8, 0, 5}, hit));
  EXPECT_LT(hit.position.x, 5.0f);
  EXPECT_GT(hit.position.x, 4.0f);
  EXPECT_NEAR(std::abs(hit.normal.x), 1.0f, 0.01f);
  // False means open floor all the way, and the hit position is then the end of the ray.
  EXPECT_FALSE(NavMesh::Raycast({1, 0, 4.5f}, {4, 0, 4.5f}, hit));
  EXPECT_NEAR(hit.position.x, 4.0f, 0.01f);
}

TEST(NavMeshBuilderTest, FloorFacingDownBakesNothing) {
  MeshData quad;
  quad.positions = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  NavMeshBuildInput up, down;
  // The winding decides which side is up: for 0, 2, 1 the edges are (4,0,4) and (4,0,0), and their
  // cross product is (0, 16, 0). Swapping two indices turns it to -16.
  quad.indices = {0, 2, 1, 0, 3, 2};  // normal +y
  up.AddMesh(quad, Matrix4(1.0f), NavArea::Walkable);
  quad.indices = {0, 1, 2, 0, 2, 3};  // normal -y
  down.AddMesh(quad, Matrix4(1.0f), NavArea::Walkable);
  std::string error;
  EXPECT_NE(NavMeshBuilder::Build(up, {}, &error), nullptr) << error;
  // An input without any floor is a failure with a message, not an empty mesh.
  EXPECT_EQ(NavMeshBuilder::Build(down, {}, &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(NavMeshBuilderTest, SlopesSteeperThanTheLimitAreNotFloor) {
  // Turning the slab about Z tilts its top by the given angle. The 45 below merely separates the
  // two angles tried and does not pin down the exact limit.
  for (float degrees : {30.0f, 60.0f}) {
    NavMeshBuildInput input;
    input.AddBox(glm::rotate(Matrix4(1.0f), glm::radians(degrees), Vector3(0, 0, 1)), Vec3::zero, {4, 0.2f, 4},
                 NavArea::Walkable);
    auto mesh = NavMeshBuilder::Build(input, {});
    EXPECT_EQ(mesh != nullptr, degrees < 45.0f) << degrees;
  }
}

}  // namespace

namespace {

// Colliders marked static are baked; triggers and unmarked colliders are not.
class NavColliderBakeTest : public testing_support::EngineTest {};

TEST_F(NavColliderBakeTest, MarkedSolidCollidersAreBakedAndTriggersAreNot) {
  SceneManager::Register("Colliders", [](Scene&) {
    // Gives every box the static mark, triggers included, so the zone can be left out of the bake
    // only for being a trigger.
    auto solid = [](const char* name, Vector3 pos, Vector3 size, int area, bool trigger = false) {
      GameObject* go = GameObject::Create(name);
      go->transform().SetPosition(pos);
      auto* box = go->AddComponent<BoxCollider>(size);
      box->SetIsTrigger(trigger);
      go->AddComponent<NavMeshStatic>()->SetArea(area);
      return go;
    };
    // The centre at -0.1 with a height of 0.2 puts the floor's top at y = 0, the height the
    // samples below search around.
    solid("Floor", {0, -0.1f, 0}, {10, 0.2f, 10}, NavArea::Walkable);
    solid("Pillar", {-3, 1, 0}, {1, 2, 1}, NavArea::NotWalkable);
    solid("Zone", {3, 1, 0}, {1, 2, 1}, NavArea::NotWalkable, true);
    // A collider nobody marked (a moving prop) is no part of the mesh.
    GameObject* prop = GameObject::Create("Prop");
    prop->transform().SetPosition({0, 1, 3});
    prop->AddComponent<BoxCollider>(Vector3(1, 2, 1));
    // A floor from a mesh collider, its shape offset by the collider's centre: x 18..22.
    auto quad = std::make_shared<MeshData>();
    quad->positions = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
    // Wound so that the normal points up; the other order would bake no floor.
    quad->indices = {0, 2, 1, 0, 3, 2};
    GameObject* deck = GameObject::Create("Deck");
    deck->transform().SetPosition({15, 0, 0});
    deck->AddComponent<MeshCollider>(quad)->SetCenter({5, 0, 0});
    deck->AddComponent<NavMeshStatic>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({0, 0.5f, -3});
    ball->AddComponent<SphereCollider>(0.5f);
    ball->AddComponent<NavMeshStatic>()->SetArea(NavArea::NotWalkable);
    GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  });
  SceneManager::LoadScene("Colliders");
  Frames(1);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0.5f, 0}, 0.6f, hit)) << "floor from its box collider";
  // The reach of 0.3 is less than the pillar's half width of 0.5, so the search cannot find the
  // floor beside it. The zone has the same size and is sampled the same way, yet must give floor.
  EXPECT_FALSE(NavMesh::SamplePosition({-3, 0, 0}, 0.3f, hit)) << "the pillar takes its floor away";
  EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 0}, 0.3f, hit)) << "a trigger blocks nothing";
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 3}, 0.3f, hit)) << "an unmarked collider is ignored";
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -3}, 0.3f, hit)) << "a round obstacle blocks too";
  EXPECT_TRUE(NavMesh::SamplePosition({20, 0, 0}, 0.1f, hit)) << "floor from the mesh collider";
  // Without the centre offset the deck would span x 13 to 17 and this point would lie on it. With
  // the offset the nearest edge is at about 18, beyond the reach of 0.5.
  EXPECT_FALSE(NavMesh::SamplePosition({16, 0, 0}, 0.5f, hit)) << "placed by its centre";
}

}  // namespace
