// Rooms written as an outline with openings: the walls, floors and ceilings they make stand where
// the outline says, let the player and the Butcher through the doorways only, and carry uvs in
// metres.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/level/Level.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace content::level;
using engine::GameObject;
using engine::Vector3;

// Hall: 6 × 4 m with a doorway east (edge 1, z 1.5..2.5) and a window south (edge 0, sill 1 m).
// Study: L-shaped, beyond the hall's east wall (0.2 m thick), its west edge open (the hall's wall
// stands there); the notch x 2..4, z 2..4 (local) is outside it.
constexpr const char* kRooms = R"({
  "materials": {"Plaster": {"color": [0.8, 0.8, 0.75]}},
  "objects": [
    {"name": "Hall", "components": {"Room": {
      "outline": [[0, 0], [6, 0], [6, 4], [0, 4]], "height": 2.5, "wall": "Plaster",
      "openings": [{"wall": 1, "offset": 1.5, "width": 1.0, "height": 2.1},
                   {"wall": 0, "offset": 2.0, "width": 1.2, "height": 1.0, "sill": 1.0}]
    }}},
    {"name": "Study", "position": [6.2, 0, 0], "components": {"Room": {
      "outline": [[0, 0], [4, 0], [4, 2], [2, 2], [2, 4], [0, 4]], "height": 2.5, "open": [5]
    }}},
    {"name": "Navigation", "components": {"NavMeshSurface": {}}}
  ]
})";

class RoomTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Problems problems;
    auto plan = ReadLevelText("rooms.json", kRooms, problems);
    ASSERT_NE(plan, nullptr) << problems.ToString();
    engine::SceneManager::Register("Rooms", [plan](engine::Scene&) {
      Problems p;
      BuildLevel(*plan, p);
    });
    engine::SceneManager::LoadScene("Rooms");
    Frames(1);
  }
  // What a ray from `from` toward `to` hits first, or "" when nothing is in the way.
  static std::string Blocker(const Vector3& from, const Vector3& to) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, engine::Normalized(to - from), engine::Distance(from, to), hit)) return "";
    return hit.gameObject->name();
  }
};

TEST_F(RoomTest, WallsStandOnTheOutlineAndAreOpenOnlyAtTheOpenings) {
  // Through the doorway at its middle, and not beside it.
  EXPECT_EQ(Blocker({5.0f, 1.0f, 2.0f}, {7.0f, 1.0f, 2.0f}), "");
  EXPECT_EQ(Blocker({5.0f, 1.0f, 1.0f}, {7.0f, 1.0f, 1.0f}), "Wall1_0");
  EXPECT_EQ(Blocker({5.0f, 2.3f, 2.0f}, {7.0f, 2.3f, 2.0f}), "Wall1_1") << "the lintel above the doorway";
  // The window: open at its height, solid below the sill.
  EXPECT_EQ(Blocker({2.6f, 1.5f, 1.0f}, {2.6f, 1.5f, -1.0f}), "");
  EXPECT_EQ(Blocker({2.6f, 0.5f, 1.0f}, {2.6f, 0.5f, -1.0f}), "Wall0_2");
  // The inner face is on the outline: a ray along the hall's floor stops at x = 6.
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({3.0f, 1.0f, 1.0f}, engine::Vec3::right, 10.0f, hit));
  EXPECT_NEAR(hit.point.x, 6.0f, 1e-3f);
  // The corners are closed: diagonally out through the hall's north-east corner.
  EXPECT_NE(Blocker({5.5f, 1.0f, 3.5f}, {6.3f, 1.0f, 4.3f}), "");
}

TEST_F(RoomTest, FloorsFollowTheOutlineAndJoinThroughTheDoorway) {
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({9.2f, 1.0f, 1.0f}, engine::Vec3::down, 2.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Floor");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_FALSE(engine::Physics::Raycast({9.2f, 1.0f, 3.0f}, engine::Vec3::down, 2.0f, hit)) << "the L's notch has no floor";

  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath({1.0f, 0.0f, 1.0f}, {7.0f, 0.0f, 3.5f}, engine::NavMesh::AllAreas, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  bool throughTheDoor = false;
  for (const Vector3& c : path.corners) throughTheDoor |= c.x > 5.5f && c.x < 6.8f && c.z > 1.4f && c.z < 2.6f;
  EXPECT_TRUE(throughTheDoor);
  engine::NavMeshHit onMesh;
  EXPECT_FALSE(engine::NavMesh::SamplePosition({9.2f, 0.0f, 3.2f}, 0.3f, onMesh)) << "no floor for paths in the notch";
}

TEST_F(RoomTest, CeilingsFaceDownAndWallsHaveUvsInMetres) {
  GameObject* hall = GameObject::Find("Hall");
  auto* ceiling = hall->transform().Find("Ceiling")->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(ceiling, nullptr);
  const engine::MeshData& c = *ceiling->mesh();
  ASSERT_GT(c.triangleCount(), 0u);
  for (std::size_t t = 0; t < c.triangleCount(); ++t) {
    const Vector3 &a = c.positions[c.indices[3 * t]], &b = c.positions[c.indices[3 * t + 1]], &d = c.positions[c.indices[3 * t + 2]];
    EXPECT_LT(glm::cross(b - a, d - a).y, 0.0f);
    EXPECT_FLOAT_EQ(a.y, 2.5f);
  }
  auto* walls = hall->transform().Find("Walls")->gameObject().GetComponent<engine::MeshRenderer>();
  ASSERT_NE(walls, nullptr);
  EXPECT_EQ(walls->sharedMaterial()->name(), "Plaster");
  float maxU = 0.0f, maxV = 0.0f;
  for (const engine::Vector2& uv : walls->mesh()->uvs) {
    maxU = std::max(maxU, uv.x);
    maxV = std::max(maxV, uv.y);
  }
  EXPECT_NEAR(maxU, 6.2f, 1e-3f) << "the longest wall, with its corner, is 6.2 m";
  EXPECT_NEAR(maxV, 2.5f, 1e-3f);
}

TEST(RoomCheck, AnOpeningPastItsWallIsNamedAtTheOpenings) {
  Problems problems;
  const auto plan = ReadLevelText("bad.json", R"({"objects": [
  {"name": "Hall", "components": {"Room": {"outline": [[0, 0], [6, 0], [6, 4], [0, 4]],
    "openings": [{"wall": 1, "offset": 3.5, "width": 1.0}]}}}
]})", problems);
  EXPECT_EQ(plan, nullptr);
  ASSERT_EQ(problems.size(), 1u) << problems.ToString();
  EXPECT_EQ(problems.list()[0].at.line, 3);
  EXPECT_EQ(problems.list()[0].at.column, 17);
  EXPECT_NE(problems.list()[0].message.find("opening 0: it runs past its wall"), std::string::npos) << problems.ToString();
}

}  // namespace
