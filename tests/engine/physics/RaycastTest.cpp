/*
 * Fires rays and probe spheres at small sets of colliders and checks which one answers, and for
 * many rays also at what distance. A test builds its objects, calls the static Physics queries
 * against the running engine's world and reads the RaycastHit that comes back. Layer names are
 * kept by static calls that work without an engine, so they are reset around the tests. Expected
 * distances follow from the sizes given to the shapes: a box's front face lies half its depth
 * before its centre.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using physics_test::Box;

namespace {

// Starts an engine per test and resets the layer names on both sides of it, so a name registered
// by one test cannot change what GetMask returns in the next.
class RaycastTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LayerMask::ResetLayerNames();
  }
  void TearDown() override {
    EngineTest::TearDown();
    LayerMask::ResetLayerNames();
  }
};

TEST_F(RaycastTest, ClosestHitReportsColliderObjectPointNormalAndDistance) {
  GameObject* near = Box("Near", {0, 1, 5}, {2, 2, 1});
  Box("Far", {0, 1, 9}, {2, 2, 1});
  RaycastHit hit;
  // The direction has length 2, but distance must come back in world units. The near box's front
  // face is at 5 - 0.5 = 4.5, whereas counting in lengths of the direction would give 2.25.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 2}, 20.0f, hit));
  EXPECT_EQ(hit.gameObject, near);
  EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  // The normal belongs to the face that was struck, so it points back towards the ray's origin.
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

TEST_F(RaycastTest, DistanceLimitDirectionAndEmptyWorld) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));  // nothing there yet
  Box("Wall", {0, 0, 5}, {2, 2, 1});
  // The wall's front face is at 5 - 0.5 = 4.5, so a length of 4.4 stops just short of it and 4.6
  // just reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f, hit));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, hit));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::kInfinity, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100.0f, hit));
  // A zero direction cannot be normalised and a negative length covers nothing; both must count as
  // a plain miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f, hit));
}

TEST_F(RaycastTest, LayerMasksChooseWhatTheRaySees) {
  // Names have to be registered before the table is built, because GetMask looks them up while the
  // initialisers run. An unknown name adds no bit, so the "Walls" row would otherwise hold mask 0
  // and miss.
  LayerMask::SetLayerName(9, "Walls");
  LayerMask::SetLayerName(31, "Last");
  struct Case {
    int layer;
    int mask;
    bool hits;
  };
  // Layer 8 already has the name "Player" after a reset, which is why that row needs no
  // registration. The last row shows that an empty mask sees nothing.
  const Case cases[] = {
      {0, kDefaultRaycastLayers, true},
      {kIgnoreRaycastLayer, kDefaultRaycastLayers, false},
      {kIgnoreRaycastLayer, kAllLayers, true},
      {9, LayerMask::GetMask("Walls"), true},
      {9, LayerMask::GetMask("Default", "Player"), false},
      {8, LayerMask::GetMask("Default", "Player"), true},
      // A mask holding only the object's layer, and the top layer (the sign bit): the test is
      // one-sided, the object's own filter never hides it.
      {31, LayerMask::FromLayer(31), true},
      {31, kDefaultRaycastLayers, true},
      {3, 0, false},
  };
  for (const Case& c : cases) {
    GameObject* wall = Box("Wall", {0, 0, 5}, {2, 2, 1}, c.layer);
    RaycastHit hit;
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, hit, c.mask), c.hits)
        << "layer " << c.layer << " mask " << c.mask;
    // Every wall stands in the same place, so it has to leave the world before the next case. Left
    // active, the layer 0 wall of the first row would answer the second row's ray, which must
    // miss.
    wall->SetActive(false);
  }
}

// The pane's face is at 2.95 and the wall's at 5.5. Filtering has to happen while candidates are
// gathered: picking the nearest collider first and testing its layer afterwards would report a
// miss.
TEST_F(RaycastTest, AMaskedOutColliderDoesNotHideTheOneBehindIt) {
  Box("Glass", {0, 0, 3}, {2, 2, 0.1f}, kIgnoreRaycastLayer);
  GameObject* wall = Box("Wall", {0, 0, 6}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, hit));
  EXPECT_EQ(hit.gameObject, wall);
}

TEST_F(RaycastTest, TriggersAreSeenOnlyWhenAsked) {
  GameObject* zone = Box("Zone", {0, 0, 3}, {2, 2, 2});
  zone->GetComponent<Collider>()->SetIsTrigger(true);
  GameObject* wall = Box("Wall", {0, 0, 8}, {2, 2, 1});
  RaycastHit hit;
  // The zone's face at z = 2 is nearer than the wall's at 7.5, so getting the wall shows that the
  // default query passes through triggers.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit));
  EXPECT_EQ(hit.gameObject, wall);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject, zone);
  // UseGlobal takes its answer from the setting changed by SetQueriesHitTriggers, read at the time
  // of the query: the same call gives the wall before the switch and the zone after it.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit, kAllLayers, QueryTriggerInteraction::UseGlobal));
  EXPECT_EQ(hit.gameObject, wall);
  Physics::SetQueriesHitTriggers(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit, kAllLayers, QueryTriggerInteraction::UseGlobal));
  EXPECT_EQ(hit.gameObject, zone);
  // Made solid again at run time, it blocks at once.
  Physics::SetQueriesHitTriggers(false);
  zone->GetComponent<Collider>()->SetIsTrigger(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, hit));
  EXPECT_EQ(hit.gameObject, zone);
}

TEST_F(RaycastTest, ARayFromInsideASolidSkipsItButSeesWhatIsBeyond) {
  // The enemy's eye sits inside its own capsule.
  GameObject* enemy = GameObject::Create("Enemy");
  // Radius 0.4 and height 2 around y = 1 make a capsule from y = 0 to y = 2. The eye at 1.8 is 0.2
  // from the centre of the upper cap at 1.6, hence inside.
  enemy->AddComponent<CapsuleCollider>(0.4f, 2.0f)->SetCenter({0, 1, 0});
  GameObject* player = Box("Player", {0, 1, 6}, {0.8f, 2, 0.8f});
  RaycastHit hit;
  // The direction is the unnormalised difference of two points. The ray drops 1.3 m over 6 m, so
  // it meets the player's front face at z = 5.6 at a height of about 0.59.
  ASSERT_TRUE(Physics::Raycast({0, 1.8f, 0}, Vector3(0, 0.5f, 6) - Vector3(0, 1.8f, 0), 20.0f, hit));
  EXPECT_EQ(hit.gameObject, player);
}

TEST_F(RaycastTest, SwitchedOffOrInactiveCollidersAreNotHit) {
  GameObject* wall = Box("Wall", {0, 0, 5}, {2, 2, 1});
  auto* collider = wall->GetComponent<Collider>();
  collider->SetEnabled(false);
  // This overload takes neither length nor hit; its default length has to reach the wall's face at
  // 4.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  wall->transform().SetPosition({0, 0, 7});  // bounds follow the object even out of the world
  EXPECT_NEAR(collider->bounds().center.z, 7.0f, 1e-4f);
  EXPECT_NEAR(collider->bounds().extents.x, 1.0f, 1e-4f);
  // The wall goes back before it is enabled again, so the following ray also proves that the
  // collider re-enters the world at its current place.
  wall->transform().SetPosition({0, 0, 5});
  collider->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  wall->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  wall->SetActive(true);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  Destroy(wall);
  // A frame is run before the count is read, giving the destruction time to finish. This wall was
  // the sole collider, so the world must then be empty.
  Frames(1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  EXPECT_EQ(engine().System<PhysicsWorld>().colliderCount(), 0u);
}

TEST_F(RaycastTest, ASwingingDoorLeafIsHitWhereItHangsNow) {
  // Hinge at the origin; the leaf, a child, reaches 1 m along +X while closed.
  GameObject* hinge = GameObject::Create("Hinge");
  GameObject* leaf = GameObject::Create("Leaf", &hinge->transform());
  leaf->transform().SetLocalPosition({0.5f, 1, 0});
  leaf->AddComponent<BoxCollider>(Vector3(1, 2, 0.05f));
  RaycastHit hit;
  // Two rays cross the two resting places of the leaf. The first runs along +Z through x = 0.5 and
  // meets it closed; the second runs along +X through z = 0.5 and meets it open.
  const Vector3 acrossClosed{0.5f, 1, -3};
  const Vector3 acrossOpen{-3, 1, 0.5f};
  EXPECT_TRUE(Physics::Raycast(acrossClosed, {0, 0, 1}, 10.0f, hit));
  EXPECT_FALSE(Physics::Raycast(acrossOpen, {1, 0, 0}, 10.0f, hit));
  // Nine steps of -10 degrees about Y carry the leaf's centre from (0.5, 1, 0) to (0, 1, 0.5).
  // Just the hinge is turned, so the child's collider has to follow a change in its parent.
  for (int i = 1; i <= 9; ++i) {  // the swing animation, a frame at a time
    hinge->transform().SetLocalEulerAngles({0, -10.0f * static_cast<float>(i), 0});
    Frames(1);
  }
  EXPECT_FALSE(Physics::Raycast(acrossClosed, {0, 0, 1}, 10.0f, hit));
  ASSERT_TRUE(Physics::Raycast(acrossOpen, {1, 0, 0}, 10.0f, hit));
  EXPECT_EQ(hit.gameObject, leaf);
  // The leaf is 0.05 thick and now stands across the X axis, so the face met from the left is at
  // -0.025.
  EXPECT_NEAR(hit.point.x, -0.025f, 1e-3f);
  EXPECT_NEAR(leaf->GetComponent<Collider>()->bounds().center.z, 0.5f, 1e-3f);
}

TEST_F(RaycastTest, ShapesAndScaleGiveTheExpectedSurface) {
  struct Case {
    const char* name;
    float expectedDistance;
  };
  GameObject* sphere = GameObject::Create("Sphere");
  sphere->transform().SetPosition({0, 0, 10});
  sphere->AddComponent<SphereCollider>(1.0f);
  GameObject* capsuleX = GameObject::Create("CapsuleX");
  capsuleX->transform().SetPosition({5, 0, 10});
  capsuleX->AddComponent<CapsuleCollider>(0.5f, 4.0f, CapsuleDirection::X);
  GameObject* scaled = Box("Scaled", {10, 0, 10}, {1, 1, 1});
  scaled->transform().SetLocalScale({1, 1, 4});
  GameObject* offset = Box("Offset", {15, 0, 10}, {1, 1, 1});
  offset->GetComponent<Collider>()->SetCenter({0, 0, -2});
  // Front surfaces, all for centres at z = 10: sphere 10 - 1 = 9; capsule lying along X 10 - 0.5 =
  // 9.5; box stretched four times 10 - 2 = 8; box shifted by -2, 8 - 0.5 = 7.5.
  const Case cases[] = {{"Sphere", 9.0f}, {"CapsuleX", 9.5f}, {"Scaled", 8.0f}, {"Offset", 7.5f}};
  // The shapes stand 5 m apart, and the widest, the capsule, covers x = 3 to 7, so each ray can
  // meet just its own shape.
  const float xs[] = {0, 5, 10, 15};
  for (int i = 0; i < 4; ++i) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({xs[i], 0, 0}, {0, 0, 1}, 20.0f, hit)) << cases[i].name;
    EXPECT_EQ(hit.gameObject->name(), cases[i].name);
    EXPECT_NEAR(hit.distance, cases[i].expectedDistance, 2e-3f) << cases[i].name;
  }
  // The capsule's caps reach 2 m either side of its centre along X.
  EXPECT_TRUE(Physics::Raycast({6.9f, 0, 0}, {0, 0, 1}, 20.0f));
  // The capsule is centred at x = 5, so its tip is at 7: the ray at 6.9 grazes the cap and this
  // one passes it.
  EXPECT_FALSE(Physics::Raycast({7.1f, 0, 0}, {0, 0, 1}, 20.0f));
  // Scaling at run time reshapes the collider.
  scaled->transform().SetLocalScale({1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, 20.0f, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 2e-3f);
}

TEST_F(RaycastTest, MeshFloorIsHitFromEitherSideAndFollowsScale) {
  auto quad = std::make_shared<MeshData>();
  quad->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  quad->indices = {0, 1, 2, 0, 2, 3};  // faces up
  GameObject* floor = GameObject::Create("Floor");
  // The quad spans -1 to 1, so scaling makes the floor reach 5 m each way. The hits at x = z = 4
  // need that scale, and x = 6 lies beyond it.
  floor->transform().SetLocalScale({5, 1, 5});
  floor->AddComponent<MeshCollider>(quad);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({4, 2, 4}, {0, -1, 0}, 10.0f, hit));
  EXPECT_EQ(hit.gameObject, floor);
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({4, -2, 4}, {0, 1, 0}, 10.0f, hit));
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);  // facing the ray
  EXPECT_FALSE(Physics::Raycast({6, 2, 0}, {0, -1, 0}, 10.0f, hit));

  // An empty or broken mesh gives no shape; a later mesh does.
  GameObject* other = GameObject::Create("Other");
  auto* mc = other->AddComponent<MeshCollider>(std::make_shared<MeshData>());
  other->transform().SetPosition({20, 0, 0});
  EXPECT_FALSE(mc->inWorld());
  auto broken = std::make_shared<MeshData>(*quad);
  // Index 99 points past the four positions. The damage is done to a copy, which leaves quad
  // usable for the last step.
  broken->indices[2] = 99;
  mc->SetSharedMesh(broken);
  EXPECT_FALSE(mc->inWorld());
  mc->SetSharedMesh(quad);
  EXPECT_TRUE(mc->inWorld());
  EXPECT_TRUE(Physics::Raycast({20.5f, 2, 0.5f}, {0, -1, 0}, 10.0f));
}

TEST_F(RaycastTest, RaycastAllAnswersEachColliderOnceNearestFirst) {
  // The boxes are created out of order, so the sorted result cannot come from the order of
  // creation.
  Box("C", {0, 0, 9}, {2, 2, 1});
  Box("A", {0, 0, 3}, {2, 2, 1});
  Box("B", {0, 0, 6}, {2, 2, 1}, kIgnoreRaycastLayer);
  auto quad = std::make_shared<MeshData>();
  quad->positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  // The two triangles share the diagonal through the pane's centre, exactly where the ray passes.
  // Even if both are struck, the pane must appear once.
  quad->indices = {0, 1, 2, 0, 2, 3};
  GameObject* pane = GameObject::Create("Pane");
  pane->transform().SetPosition({0, 0, 4.5f});
  pane->AddComponent<MeshCollider>(quad);

  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20.0f);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "A");
  EXPECT_EQ(hits[1].gameObject->name(), "Pane");
  EXPECT_EQ(hits[2].gameObject->name(), "C");
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20.0f, kAllLayers).size(), 4u);
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingCollidersByMask) {
  Box("Table", {0, 0.5f, 0}, {1, 1, 1});
  Box("Shelf", {3, 0.5f, 0}, {1, 1, 1}, kIgnoreRaycastLayer);
  GameObject* zone = Box("Zone", {-3, 0.5f, 0}, {1, 1, 1});
  zone->GetComponent<Collider>()->SetIsTrigger(true);

  // Sorting the names makes the comparison independent of the order in which the query returns
  // colliders.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
  };
  // The table ends at x = 0.5 and the shelf begins at 2.5, so both are 1.0 from the centre at 1.5.
  // Radius 1.1 touches both, and 0.9 further down touches neither.
  EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0.5f, 0}, 1.1f)), (std::vector<std::string>{"Shelf", "Table"}));
  EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0.5f, 0}, 1.1f, kDefaultRaycastLayers)),
            (std::vector<std::string>{"Table"}));
  // From x = -1.6 the zone's face at -2.5 is 0.9 away and the table's at -0.5 is 1.1 away. Radius
  // 0.95 therefore reaches just the trigger, which the default query ignores.
  EXPECT_FALSE(Physics::CheckSphere({-1.6f, 0.5f, 0}, 0.95f));
  EXPECT_TRUE(Physics::CheckSphere({-1.6f, 0.5f, 0}, 0.95f, kAllLayers, QueryTriggerInteraction::Collide));
  EXPECT_TRUE(Physics::CheckSphere({0, 0.5f, 0}, 0.1f));  // wholly inside
  EXPECT_FALSE(Physics::CheckSphere({1.5f, 0.5f, 0}, 0.9f));
}

TEST(LayerMaskTest, NamesAndMasks) {
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::GetMask("Default", "Player", "Nowhere"), (1 << 0) | (1 << 8));
  EXPECT_TRUE(LayerMask::SetLayerName(12, "Doors"));
  // Layers run from 0 to 31, one bit each in a 32-bit mask, so 32 is refused.
  EXPECT_FALSE(LayerMask::SetLayerName(32, "Beyond"));
  EXPECT_EQ(LayerMask::NameToLayer("Doors"), 12);
  EXPECT_EQ(LayerMask::LayerToName(12), "Doors");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_FALSE(LayerMask::Contains(kDefaultRaycastLayers, kIgnoreRaycastLayer));
  EXPECT_TRUE(LayerMask::Contains(kDefaultRaycastLayers, 31));
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Doors"), -1);
}

}  // namespace
