// Rooms written as an outline with openings: the walls, floors and ceilings they make stand where
// the outline says, let the player and the Butcher through the doorways only, and carry uvs in
// metres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// A wall's side facing its room is lit by that room's lights only; its far side faces the room
// beyond (here the study, whose open west edge is the hall's east wall) and is drawn apart.
TEST_F(RoomTest, WallsDrawTheirRoomSideApartFromTheirFarSides) {
  engine::Transform& hall = GameObject::Find("Hall")->transform();
  auto renderer = [&](const char* path) { return hall.Find(path)->gameObject().GetComponent<engine::MeshRenderer>(); };
  auto* inside = renderer("Walls");
  auto* outside = renderer("Walls/Outside");
  ASSERT_NE(inside, nullptr);
  ASSERT_NE(outside, nullptr);
  auto facesInto = [](const engine::MeshData& m, std::size_t t) {
    const Vector3 &a = m.positions[m.indices[3 * t]], &b = m.positions[m.indices[3 * t + 1]], &c = m.positions[m.indices[3 * t + 2]];
    const Vector3 ahead = (a + b + c) / 3.0f + engine::Normalized(glm::cross(b - a, c - a)) * 0.05f;
    return ahead.x > 0.0f && ahead.x < 6.0f && ahead.z > 0.0f && ahead.z < 4.0f;
  };
  const engine::MeshData &in = *inside->mesh(), &out = *outside->mesh();
  for (std::size_t t = 0; t < in.triangleCount(); ++t) EXPECT_TRUE(facesInto(in, t)) << "room side, triangle " << t;
  // What lies on the outline and faces into the room belongs to the room side, nothing else.
  auto onOutline = [](const engine::MeshData& m, std::size_t t) {
    bool x0 = true, x6 = true, z0 = true, z4 = true;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vector3& p = m.positions[m.indices[3 * t + k]];
      x0 = x0 && std::fabs(p.x) < 1e-4f;
      x6 = x6 && std::fabs(p.x - 6.0f) < 1e-4f;
      z0 = z0 && std::fabs(p.z) < 1e-4f;
      z4 = z4 && std::fabs(p.z - 4.0f) < 1e-4f;
    }
    return x0 || x6 || z0 || z4;
  };
  std::size_t farSides = 0;
  for (std::size_t t = 0; t < out.triangleCount(); ++t) {
    EXPECT_FALSE(onOutline(out, t) && facesInto(out, t)) << "a room side left outside, triangle " << t;
    farSides += std::fabs(out.positions[out.indices[3 * t]].x - 6.2f) < 1e-4f ? 1 : 0;
  }
  EXPECT_GT(farSides, 0u) << "the east wall's side toward the study";
  EXPECT_EQ(in.triangleCount() + out.triangleCount(), 12u * 9u) << "nine solid pieces of wall, a box each";

  for (const char* path : {"Walls", "Floor", "Ceiling", "Skirting"}) EXPECT_TRUE(renderer(path)->roomSurface) << path;
  for (const char* path : {"Walls/Outside", "Floor/Underside", "Frames", "Thresholds"}) EXPECT_FALSE(renderer(path)->roomSurface) << path;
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

namespace {

// A two-storey hall: a doorway at its floor and, above it in the same wall, the door of an upper
// floor 3 m up, half over the doorway below; a flight of steps between landings, starting 1.5 m up.
constexpr const char* kTallRoom = R"({"objects": [
  {"name": "Hall", "components": {"Room": {
    "outline": [[0, 0], [6, 0], [6, 4], [0, 4]], "height": 6.0,
    "openings": [{"wall": 1, "offset": 1.0, "width": 1.0, "height": 2.1},
                 {"wall": 1, "offset": 1.5, "width": 1.2, "height": 2.2, "sill": 3.0}],
    "stairs": [{"at": [1.0, 0.5], "yaw": 0, "width": 1.0, "run": 3.0, "rise": 1.5, "steps": 8, "from": 1.5}]
  }}}
]})";

class TallRoomTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Problems problems;
    auto plan = ReadLevelText("tall.json", kTallRoom, problems);
    ASSERT_NE(plan, nullptr) << problems.ToString();
    engine::SceneManager::Register("Tall", [plan](engine::Scene&) {
      Problems p;
      BuildLevel(*plan, p);
    });
    engine::SceneManager::LoadScene("Tall");
    Frames(1);
  }
  static bool Open(float y, float z) {
    engine::RaycastHit hit;
    return !engine::Physics::Raycast({5.0f, y, z}, engine::Vec3::right, 2.0f, hit);
  }
};

TEST_F(TallRoomTest, AWallHoldsADoorAboveADoorway) {
  // Along the wall (edge 1 runs from z 0 to 4): the doorway z 1..2 up to 2.1, the upper door
  // z 1.5..2.7 from 3.0 to 5.2, wall between and around them.
  EXPECT_TRUE(Open(1.0f, 1.2f)) << "the doorway";
  EXPECT_TRUE(Open(1.0f, 1.8f));
  EXPECT_FALSE(Open(2.5f, 1.8f)) << "between the doorway and the door above";
  EXPECT_TRUE(Open(4.0f, 1.8f)) << "the door above, over the doorway";
  EXPECT_TRUE(Open(4.0f, 2.5f)) << "the door above, beside the doorway";
  EXPECT_FALSE(Open(1.0f, 2.5f)) << "below the door above, beside the doorway";
  EXPECT_FALSE(Open(5.6f, 1.8f)) << "above the door";
  EXPECT_FALSE(Open(4.0f, 1.2f)) << "beside the door, above the doorway";
}

TEST_F(TallRoomTest, AFlightBetweenLandingsStartsAboveTheFloor) {
  engine::RaycastHit hit;
  // Its foot at 1.5 m, its top at 3 m: the slope is walked on from above, and open below.
  ASSERT_TRUE(engine::Physics::Raycast({1.0f, 5.0f, 0.6f}, engine::Vec3::down, 5.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Flight0");
  EXPECT_NEAR(hit.point.y, 1.5f, 0.1f);
  ASSERT_TRUE(engine::Physics::Raycast({1.0f, 5.0f, 3.4f}, engine::Vec3::down, 5.0f, hit));
  EXPECT_NEAR(hit.point.y, 2.95f, 0.1f);
  ASSERT_TRUE(engine::Physics::Raycast({1.0f, 0.5f, 2.0f}, engine::Vec3::down, 1.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Floor") << "under the flight is the floor, not steps";
  ASSERT_TRUE(engine::Physics::Raycast({1.0f, 0.5f, 2.0f}, engine::Vec3::up, 5.0f, hit));
  EXPECT_EQ(hit.gameObject->name(), "Flight0");
}

TEST(RoomCheck, OpeningsOverlapOnlyWhereTheyMeetInHeightAndAFlightStaysUnderTheCeiling) {
  struct Case {
    const char* openings;
    const char* stairs;
    const char* says;
  };
  const Case cases[] = {
      {R"([{"wall": 1, "offset": 1.0, "width": 1.0, "height": 2.1}, {"wall": 1, "offset": 1.5, "width": 1.0, "height": 1.0, "sill": 1.5}])",
       "[]", "opening 1: it overlaps opening 0"},
      {"[]", R"([{"at": [1, 1], "run": 2, "rise": 1.5, "from": 1.5}])", "climbs through the ceiling"},
      {"[]", R"([{"at": [1, 1], "run": 2, "rise": 1.0, "from": -0.5}])", "starts below the floor"},
  };
  for (const Case& c : cases) {
    Problems problems;
    const std::string text = std::string(R"({"objects": [{"name": "Hall", "components": {"Room": {"outline": [[0, 0], [6, 0], [6, 4], [0, 4]], "height": 2.6, "openings": )") +
                             c.openings + ", \"stairs\": " + c.stairs + "}}}]}";
    EXPECT_EQ(ReadLevelText("bad.json", text, problems), nullptr) << text;
    EXPECT_NE(problems.ToString().find(c.says), std::string::npos) << problems.ToString();
  }
}

}  // namespace
