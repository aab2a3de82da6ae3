/*
 * Loads the test arena afresh for each test and checks that it suits the game's physics and
 * navigation. The first tests look for the named objects and cast rays at the solid pieces; the
 * later ones query the baked navigation mesh for spawn heights, the way up the ramp and the effect
 * of the door, and the last lets an agent walk the whole route. Objects are found by name and
 * measured from their positions, so moving a spawn or patrol point in the arena moves the checks
 * with it, while the fixed bounds for the ramp and floor heights have to be adjusted by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/TestArena.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TestArenaTest : public testing_support::EngineTest {
 protected:
  // The arena has to be registered before LoadScene can find it by name.
  void SetUp() override {
    EngineTest::SetUp();
    content::RegisterTestArena();
    SceneManager::LoadScene(content::kTestArenaScene);
    Frames(1);
  }
  // The result of Find is used without a null check, so a missing name crashes the test that asks
  // for it; HasEveryNamedObject is where it is reported by name.
  static Vector3 At(const char* name) { return GameObject::Find(name)->transform().position(); }
  static NavDoorway* Door() { return GameObject::Find("ArenaDoor")->GetComponentInChildren<NavDoorway>(); }
};

TEST_F(TestArenaTest, HasEveryNamedObject) {
  for (const char* name : {"RoomA", "RoomB", "Doorway", "ArenaDoor", "Ramp", "UpperRoom", "Bed", "Table", "Locker",
                           "Crate", "TriggerZone", "PlayerSpawn", "EnemySpawn", "Patrol1", "Patrol2", "Patrol3",
                           "Patrol4", "Navigation"})
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  ASSERT_NE(Door(), nullptr);
  EXPECT_NE(GameObject::Find("ArenaDoor")->transform().Find("Hinge/Leaf"), nullptr);
}

TEST_F(TestArenaTest, SolidPiecesCollideAndTheTriggerZoneIsATrigger) {
  RaycastHit hit;
  // Looking from RoomA at the middle of the doorway: the closed leaf is in the way.
  ASSERT_TRUE(Physics::Raycast(At("PlayerSpawn") + Vector3(0, 1.5f, 0),
                               Normalized(At("Doorway") + Vector3(0, 1.5f, 0) - At("PlayerSpawn") - Vector3(0, 1.5f, 0)),
                               20.0f, hit));
  // Both ends of the ray are raised by 1.5, so it runs parallel to the line between the two marks,
  // above their own height.
  EXPECT_EQ(hit.gameObject->name(), "Leaf");
  ASSERT_TRUE(Physics::Raycast(At("Patrol4") + Vector3(0, 1, 0), Vec3::down, 5.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Floor");
  // The name "Floor" alone does not tell which storey was hit; the parent does.
  EXPECT_EQ(hit.gameObject->transform().parent()->gameObject().name(), "UpperRoom");
  EXPECT_NEAR(hit.point.y, content::TestArena::kUpperY, 1e-3f);
  auto* zone = GameObject::Find("TriggerZone")->GetComponent<Collider>();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->isTrigger());
}

TEST_F(TestArenaTest, BakesWithTheFloorsWhereTheGameExpectsThem) {
  auto* surface = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>();
  ASSERT_NE(surface->data(), nullptr);
  EXPECT_GT(Door()->polygonCount(), 0u);
  // Every spawn and patrol point stands on the mesh; the floor rules of the game tell the two
  // floors apart by these heights (enemy: 0.5..3.6 is the ground floor, above 3.6 the upper).
  for (const char* name : {"PlayerSpawn", "EnemySpawn", "Patrol1", "Patrol2", "Patrol3", "Patrol4"}) {
    NavMeshHit hit;
    // The search reaches 0.2 around the point, so the height is then held to the tighter 0.1.
    ASSERT_TRUE(NavMesh::SamplePosition(At(name), 0.2f, hit)) << name;
    EXPECT_NEAR(hit.position.y, At(name).y, 0.1f) << name;
  }
  EXPECT_GE(At("Patrol1").y, 0.5f);
  EXPECT_LE(At("Patrol1").y, 3.6f);
  EXPECT_GT(At("Patrol4").y, 3.6f);
}

TEST_F(TestArenaTest, BothFloorsAreJoinedByTheRamp) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(At("PlayerSpawn"), At("Patrol4"), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  bool onRamp = false;
  // Any one corner within the ramp's bounds is enough: the flag gathers over the whole path, as
  // most corners may lie on the two floors.
  for (const Vector3& c : path.corners) onRamp |= c.x > 13.5f && c.z > 0.3f && c.z < 8.1f;
  EXPECT_TRUE(onRamp) << "the way up goes by the ramp";
  EXPECT_GT(path.Length(), 20.0f);
}

TEST_F(TestArenaTest, FloorLiesOnlyOnTheTwoFloorsAndTheRamp) {
  // The triangles are held in a local mesh, which keeps the references taken in the loop valid.
  const MeshData floor = GameObject::Find("Navigation")->GetComponent<NavMeshSurface>()->data()->Triangles();
  ASSERT_GT(floor.triangleCount(), 0u);
  for (std::size_t t = 0; t < floor.triangleCount(); ++t) {
    const Vector3& a = floor.positions[floor.indices[3 * t]];
    const Vector3& b = floor.positions[floor.indices[3 * t + 1]];
    const Vector3& c = floor.positions[floor.indices[3 * t + 2]];
    // The winding decides the sign: for a = (0,0,0), b = (0,0,1), c = (1,0,0) the cross product is
    // (0,1,0), which points up.
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "faces up";
    // Each triangle is judged by its centre. One lying flat on a storey passes by height alone; a
    // sloping one has a centre between the storeys and passes only inside the ramp's bounds.
    const Vector3 m = (a + b + c) / 3.0f;
    const bool ground = std::abs(m.y - content::TestArena::kGroundY) < 0.1f;
    const bool upper = std::abs(m.y - content::TestArena::kUpperY) < 0.1f;
    // The ramp, with the strip of floor beside its foot where it is stepped onto from the side.
    const bool ramp = m.x > 13.0f && m.x < 15.9f && m.z > 0.3f && m.z < 8.1f;
    EXPECT_TRUE(ground || upper || ramp) << m.x << " " << m.y << " " << m.z;
  }
}

TEST_F(TestArenaTest, FurnitureTopsAreNotFloor) {
  for (const char* name : {"Bed", "Table", "Locker", "Crate"}) {
    GameObject* go = GameObject::Find(name);
    NavMeshHit hit;
    // Just above the middle of its top: no floor there within a hand's breadth.
    const Vector3 top = go->transform().position() + Vector3(0, 2.05f, 0);
    EXPECT_FALSE(NavMesh::SamplePosition(top, 0.15f, hit)) << name;
  }
}

TEST_F(TestArenaTest, ClosedArenaDoorCutsTheRoomsApart) {
  Door()->SetPassable(false);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(At("EnemySpawn"), At("PlayerSpawn"), NavMesh::AllAreas, path));
  // A blocked way still makes CalculatePath return true; the closed door shows only in the partial
  // status and in where the last corner lies.
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  EXPECT_GT(path.corners.back().x, 8.0f);
  // The same query is repeated on the same mesh, so the complete path shows that opening the door
  // undoes the cut without a new bake in between.
  Door()->SetPassable(true);
  ASSERT_TRUE(NavMesh::CalculatePath(At("EnemySpawn"), At("PlayerSpawn"), NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

TEST_F(TestArenaTest, AgentWalksFromTheEnemySpawnUpToTheUpperRoom) {
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().SetPosition(At("EnemySpawn"));
  auto* agent = walker->AddComponent<NavMeshAgent>();
  agent->SetSpeed(2.5f);
  agent->SetStoppingDistance(0.3f);
  ASSERT_TRUE(agent->SetDestination(At("Patrol4")));
  int frames = 0;
  // A frame runs before the velocity is first read, because an agent that has not yet started
  // could look like one that has arrived. The loop ends when the agent stands still, or after 60 *
  // 30 = 1800 frames if it never does.
  do {
    Frames(1);
  } while (Length(agent->velocity()) > 0.0f && ++frames < 60 * 30);
  // The agent may halt 0.3 short of its goal, so the limit is that stopping distance plus 0.05 of
  // slack.
  EXPECT_LE(Distance(walker->transform().position(), At("Patrol4")), 0.35f);
  EXPECT_GT(walker->transform().position().y, 3.6f);
}

}  // namespace
