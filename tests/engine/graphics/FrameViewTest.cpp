/*
 * Builds small scenes and checks what FrameView gathers from them for one frame: the renderers to
 * draw, the lights for each object, the spot and its shadow casters, and how rooms and portals
 * narrow the view. A test places objects with the fixture's helpers, calls Build, then reads view_
 * directly or through Drawn, Find and LightsOf. Those readers see only the last Build, so a change
 * to the scene or the camera must be followed by another Build before it is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameView.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class FrameViewTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world().SetScreenSize(1280, 720);
    GameObject* eye = GameObject::Create("Eye");
    eye->transform().SetPosition({0.0f, 1.6f, 0.0f});
    camera_ = eye->AddComponent<Camera>();
  }
  GraphicsWorld& world() { return engine().System<GraphicsWorld>(); }

  // The size is the full edge length, so the default box reaches 0.25 to each side of its centre.
  // The margins in the tests below count on that.
  MeshRenderer* Thing(const char* name, const Vector3& at, const Vector3& size = Vector3(0.5f)) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<MeshRenderer>(Mesh::Box(size), Material::Create(name));
  }
  // Takes range before intensity, while the Light component takes intensity before range; keep the
  // swap in mind when changing either call.
  Light* Bulb(const Vector3& at, float range, float intensity = 1.0f) {
    GameObject* go = GameObject::Create("Bulb");
    go->transform().SetPosition(at);
    return go->AddComponent<Light>(LightType::Point, Vec3::one, intensity, range);
  }
  VisibilityRoom* Room(const char* name, const Vector3& centre, const Vector3& size) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(centre);
    return go->AddComponent<VisibilityRoom>(size);
  }
  VisibilityPortal* Doorway(const Vector3& centre, const Vector3& size, VisibilityRoom* a, VisibilityRoom* b) {
    GameObject* go = GameObject::Create("Doorway");
    go->transform().SetPosition(centre);
    return go->AddComponent<VisibilityPortal>(size, a, b);
  }

  // The culling matrix and the eye position both come from camera_ at the moment of the call. The
  // returned reference is to view_ itself, so the next Build overwrites what it shows.
  const FrameView& Build(float time = 0.0f) {
    view_.Build(world(), camera_->projectionMatrix() * camera_->worldToCameraMatrix(), camera_->transform().position(), time);
    return view_;
  }
  bool Drawn(const MeshRenderer* r) const {
    return std::any_of(view_.objects.begin(), view_.objects.end(), [&](const FrameObject& o) { return o.renderer == r; });
  }
  // Gives null for a renderer that was culled. The pointer leads into view_.objects, so it must
  // not be kept across a Build.
  const FrameObject* Find(const MeshRenderer* r) const {
    for (const FrameObject& o : view_.objects)
      if (o.renderer == r) return &o;
    return nullptr;
  }
  // Follows two steps of indexing: the object names a run of entries in lightLists, and each entry
  // is an index into lights. The order of the run is kept, so comparing the result with a vector
  // checks the ranking as well. A culled object gives an empty list, just like an unlit one.
  std::vector<const Light*> LightsOf(const MeshRenderer* r) const {
    std::vector<const Light*> out;
    const FrameObject* o = Find(r);
    if (!o) return out;
    for (std::uint32_t i = 0; i < o->lightCount; ++i) out.push_back(view_.lights[view_.lightLists[o->firstLight + i]].light);
    return out;
  }

  Camera* camera_ = nullptr;
  FrameView view_;
};

TEST_F(FrameViewTest, OnlyWhatTheCameraCanSeeIsDrawn) {
  MeshRenderer* ahead = Thing("Ahead", {0.0f, 1.6f, 5.0f});
  MeshRenderer* behind = Thing("Behind", {0.0f, 1.6f, -5.0f});
  MeshRenderer* farLeft = Thing("FarLeft", {-20.0f, 1.6f, 3.0f});
  MeshRenderer* beyondFarPlane = Thing("Beyond", {0.0f, 1.6f, camera_->farClipPlane + 5.0f});
  // Big enough to reach into the view although its centre lies outside it.
  MeshRenderer* longWall = Thing("LongWall", {-12.0f, 1.6f, 6.0f}, {20.0f, 3.0f, 0.2f});
  // LongWall is 20 wide around x = -12, so it spans -22 to -2. Its right end lies only about 18
  // degrees off the view axis, which is why it counts as visible while FarLeft does not.
  Build();
  EXPECT_TRUE(Drawn(ahead));
  EXPECT_TRUE(Drawn(longWall));
  EXPECT_FALSE(Drawn(behind));
  EXPECT_FALSE(Drawn(farLeft));
  EXPECT_FALSE(Drawn(beyondFarPlane));
  EXPECT_EQ(view_.culledObjects, 3);

  camera_->transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  Build();
  EXPECT_TRUE(Drawn(behind)) << "turning round brings it into view";
  EXPECT_FALSE(Drawn(ahead));
}

TEST_F(FrameViewTest, EachObjectGetsOnlyTheLightsThatReachIt) {
  MeshRenderer* near = Thing("Near", {0.0f, 1.0f, 4.0f});
  MeshRenderer* far = Thing("Far", {0.0f, 1.0f, 30.0f});
  // Each of the two short-range bulbs hangs 1.5 above its own box. The wide one is about 13.4 from
  // both boxes, within its range of 20 but far weaker there, so it comes second in both lists.
  Light* overNear = Bulb({0.0f, 2.5f, 4.0f}, 4.0f);
  Light* overFar = Bulb({0.0f, 2.5f, 30.0f}, 4.0f);
  Light* wide = Bulb({3.0f, 2.5f, 17.0f}, 20.0f);
  // Well within reach of Near, but with zero intensity it must take up no place in the list.
  Light* off = Bulb({0.0f, 2.5f, 4.5f}, 4.0f, 0.0f);
  Build();
  EXPECT_EQ(LightsOf(near), (std::vector<const Light*>{overNear, wide})) << "the strongest at the object first";
  EXPECT_EQ(LightsOf(far), (std::vector<const Light*>{overFar, wide}));
  (void)off;

  // A light whose sphere reaches the box but not its centre still lights it.
  overFar->transform().SetPosition({0.0f, 1.0f, 34.1f});
  // The box ends at z = 30.25, so the bulb at 34.1 is 3.85 from its face and 4.1 from its centre,
  // with a range of 4. It now ranks last because it is almost at the end of its range.
  Build();
  EXPECT_EQ(LightsOf(far), (std::vector<const Light*>{wide, overFar}));
  // From here the nearest face is 4.25 away, beyond the range of 4, so the bulb drops out of the
  // list.
  overFar->transform().SetPosition({0.0f, 1.0f, 34.5f});
  Build();
  EXPECT_EQ(LightsOf(far), (std::vector<const Light*>{wide}));
}

TEST_F(FrameViewTest, CrowdedObjectKeepsTheStrongestLights) {
  MeshRenderer* box = Thing("Box", {0.0f, 1.0f, 5.0f});
  std::vector<Light*> lights;
  // The bulbs hang 0.5, 1.0 and so on up to 6.0 above the box's centre, all alike and within their
  // range of 10, so distance alone ranks them. Twelve must stay above kMaxLightsPerObject, or
  // nothing would be left out.
  for (int i = 0; i < 12; ++i) lights.push_back(Bulb({0.0f, 1.0f + 0.5f * static_cast<float>(i + 1), 5.0f}, 10.0f));
  Build();
  const auto got = LightsOf(box);
  ASSERT_EQ(got.size(), FrameView::kMaxLightsPerObject);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], lights[i]) << "nearest first, the far ones left out";
}

TEST_F(FrameViewTest, SpotOfTheFrameIsTheShadowLampAndReachesOnlyItsCone) {
  // As a child of the camera the lamp sits about 0.47 from the eye and shines the way the camera
  // looks. HeadTorch is only 0.1 away, so it wins on distance although it is the weaker of the
  // two.
  GameObject* hand = GameObject::Create("Hand", &camera_->transform());
  hand->transform().SetLocalPosition({0.3f, -0.3f, 0.2f});
  auto* lamp = hand->AddComponent<Light>(LightType::Spot, Vec3::one, 3.0f, 10.0f);
  lamp->spotAngle = 40.0f;
  GameObject* nearer = GameObject::Create("HeadTorch");
  nearer->transform().SetPosition({0.0f, 1.6f, 0.1f});
  auto* other = nearer->AddComponent<Light>(LightType::Spot, Vec3::one, 1.0f, 5.0f);
  MeshRenderer* inBeam = Thing("InBeam", {0.3f, 1.3f, 6.0f});
  MeshRenderer* aside = Thing("Aside", {5.0f, 1.6f, 6.0f});
  MeshRenderer* tooFar = Thing("TooFar", {0.3f, 1.3f, 13.0f});

  Build();
  EXPECT_EQ(view_.spot.light, other) << "without shadows, the nearest spot";
  // Only this flag changes between the two builds, so the switch from HeadTorch to the lamp is
  // down to shadows and not to distance or strength.
  lamp->shadows = true;
  Build();
  ASSERT_TRUE(view_.hasSpot);
  EXPECT_EQ(view_.spot.light, lamp) << "the lamp that throws shadows wins";
  EXPECT_TRUE(view_.spotShadows);
  // Find is dereferenced here, so all three things must stay in the camera's view. Aside stands
  // about 39 degrees off the lamp's axis, where a 40 degree cone reaches 20 to each side; TooFar
  // is on the axis but 12.8 away, with a range of 10.
  EXPECT_TRUE(Find(inBeam)->inSpot);
  EXPECT_FALSE(Find(aside)->inSpot) << "outside the 40 degree cone";
  EXPECT_FALSE(Find(tooFar)->inSpot) << "beyond its range";
  // The lamp's shadow casters are what stands in its beam.
  auto casts = [&](const MeshRenderer* r) {
    return std::any_of(view_.shadowCasters.begin(), view_.shadowCasters.end(),
                       [&](const FrameView::Caster& c) { return c.renderer == r; });
  };
  EXPECT_TRUE(casts(inBeam));
  EXPECT_FALSE(casts(aside));
  inBeam->castShadows = false;
  Build();
  EXPECT_FALSE(casts(inBeam));
}

// Three rooms in a row along +z: the camera's, one beyond a doorway, one beyond a solid wall
// (and a fourth, beyond the second, seen only through both doorways).
TEST_F(FrameViewTest, RoomsBehindClosedWallsAreNotDrawn) {
  // Room sizes are full extents. The hall covers z from -0.1 to 6.1 and the kitchen 5.9 to 12.1,
  // so neighbours overlap by 0.2 where their shared wall would stand, and the doorways at z = 6
  // and z = 12 lie in those overlaps.
  VisibilityRoom* hall = Room("Hall", {0.0f, 1.5f, 3.0f}, {6.2f, 3.2f, 6.2f});
  VisibilityRoom* kitchen = Room("Kitchen", {0.0f, 1.5f, 9.0f}, {6.2f, 3.2f, 6.2f});
  VisibilityRoom* pantry = Room("Pantry", {6.0f, 1.5f, 3.0f}, {6.2f, 3.2f, 6.2f});
  VisibilityRoom* cellar = Room("Cellar", {0.0f, 1.5f, 15.0f}, {6.2f, 3.2f, 6.2f});
  VisibilityPortal* hallDoor = Doorway({0.0f, 1.0f, 6.0f}, {1.0f, 2.0f, 0.3f}, hall, kitchen);
  Doorway({0.0f, 1.0f, 12.0f}, {1.0f, 2.0f, 0.3f}, kitchen, cellar);
  // The camera looks from the hall's back through the kitchen door, a little to the right.
  camera_->transform().SetPosition({0.0f, 1.6f, 0.5f});
  camera_->transform().SetEulerAngles({0.0f, 15.0f, 0.0f});

  MeshRenderer* inHall = Thing("HallChair", {0.5f, 0.5f, 3.0f});
  MeshRenderer* throughDoor = Thing("KitchenTable", {0.3f, 0.8f, 10.0f});
  // The doorway is 1 wide and 5.5 ahead of the camera, so 8 ahead it shows only about 0.73 to each
  // side. This box begins at x = 1.25, inside the frustum but outside that opening.
  MeshRenderer* kitchenCorner = Thing("KitchenCorner", {1.5f, 2.0f, 8.5f});
  MeshRenderer* inPantry = Thing("PantryShelf", {4.5f, 1.0f, 5.0f});
  MeshRenderer* inCellar = Thing("CellarBarrel", {0.0f, 1.0f, 15.0f});
  MeshRenderer* outdoors = Thing("Tree", {3.0f, 1.0f, 30.0f});

  // Without rooms, everything in the frustum is drawn, the pantry behind its wall too.
  hall->gameObject().SetActive(false);
  Build();
  EXPECT_TRUE(Drawn(inPantry)) << "the camera in no room: no room culling";
  hall->gameObject().SetActive(true);

  Build();
  EXPECT_TRUE(Drawn(inHall));
  EXPECT_TRUE(Drawn(throughDoor)) << "seen through the doorway";
  EXPECT_TRUE(Drawn(inCellar)) << "through both doorways in a line";
  EXPECT_FALSE(Drawn(inPantry)) << "behind a solid wall";
  EXPECT_FALSE(Drawn(kitchenCorner)) << "in a seen room, but outside the part the doorway shows";
  EXPECT_TRUE(Drawn(outdoors)) << "in no room: only the frustum decides";
  // Hall, kitchen and cellar; the pantry has no portal and is not counted.
  EXPECT_EQ(view_.roomsVisible, 3);
  (void)pantry;

  // The door between kitchen and cellar stays open, yet the cellar goes dark too, because the only
  // way to it leads through the kitchen.
  hallDoor->open = false;
  Build();
  EXPECT_FALSE(Drawn(throughDoor));
  EXPECT_FALSE(Drawn(inCellar));
  EXPECT_TRUE(Drawn(inHall));
  EXPECT_EQ(view_.roomsVisible, 1);

  // Standing in the doorway itself sees both sides whole.
  hallDoor->open = true;
  // At z = 6 the camera is inside the portal's 0.3 depth and inside both rooms' boxes, so the
  // doorway no longer cuts the view down to its own outline.
  camera_->transform().SetPosition({0.0f, 1.6f, 6.0f});
  camera_->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  Build();
  EXPECT_TRUE(Drawn(kitchenCorner));
}

// Rooms as a level's room builder leaves them: each builds its own walls with their doorways and
// leaves the sides a neighbour builds open; portals name no rooms and join what they overlap.
TEST_F(FrameViewTest, PortalsJoinTheRoomsTheyOverlapAndOpenSidesNeedNoWall) {
  VisibilityRoom* hall = Room("Hall", {0.0f, 1.5f, 3.0f}, {6.4f, 3.2f, 6.4f});
  VisibilityRoom* kitchen = Room("Kitchen", {0.0f, 1.5f, 9.0f}, {6.4f, 3.2f, 6.4f});
  // The hall builds the wall between them (at z = 6) with a doorway; the kitchen's south side is open.
  hall->walls.push_back({{-3.2f, -1.5f, 2.9f}, {3.2f, 1.5f, 3.1f}});
  // The wall above is given in the hall's own space: with the hall centred at z = 3, local 2.9 to
  // 3.1 is world 5.9 to 6.1. This portal names no rooms; being 0.8 deep around z = 6, it reaches
  // into both boxes and joins them.
  GameObject* door = GameObject::Create("Doorway");
  door->transform().SetPosition({0.0f, 1.0f, 6.0f});
  door->AddComponent<VisibilityPortal>()->size = {1.0f, 2.0f, 0.8f};
  GameObject* side = GameObject::Create("KitchenSouth");
  side->transform().SetPosition({0.0f, 1.5f, 6.0f});
  auto* open = side->AddComponent<VisibilityPortal>();
  open->size = {6.0f, 3.0f, 0.8f};
  open->side = true;
  camera_->transform().SetPosition({0.0f, 1.6f, 0.5f});
  MeshRenderer* table = Thing("KitchenTable", {0.2f, 0.8f, 10.0f});
  // The line from the eye to this box crosses z = 6 at about x = 1.7, y = 2.0. That is outside the
  // doorway, which ends at x = 0.5, but well inside the open side, so only the open side could
  // show it.
  MeshRenderer* corner = Thing("KitchenCorner", {2.3f, 2.2f, 8.0f});
  Build();
  EXPECT_TRUE(Drawn(table)) << "through the doorway";
  EXPECT_FALSE(Drawn(corner)) << "the open side meets the hall's wall: it leads nowhere";

  // Without that wall the side is open from end to end.
  hall->walls.clear();
  Build();
  EXPECT_TRUE(Drawn(corner));
  (void)kitchen;
}

TEST_F(FrameViewTest, WallsKeepABulbsLightInItsRoom) {
  VisibilityRoom* hall = Room("Hall", {0.0f, 1.5f, 3.0f}, {6.2f, 3.2f, 6.2f});
  Room("Pantry", {6.0f, 1.5f, 3.0f}, {6.2f, 3.2f, 6.2f});
  // The chair lies wholly in the hall, while the shared wall spans x from 2.9 to 3.1, just the
  // strip where the two rooms' boxes overlap.
  MeshRenderer* chair = Thing("HallChair", {2.5f, 0.5f, 3.0f});
  MeshRenderer* wall = Thing("SharedWall", {3.0f, 1.5f, 3.0f}, {0.2f, 3.0f, 6.0f});
  Light* hallBulb = Bulb({0.0f, 2.5f, 3.0f}, 6.0f);
  Light* pantryBulb = Bulb({4.0f, 2.5f, 3.0f}, 6.0f);  // two metres from the chair, through the wall
  Light* lantern = Bulb({2.5f, 1.0f, 9.0f}, 7.0f);      // outdoors: in no room
  Build();
  // The lantern is in no room, so walls do not hold it back: only its range of 7 counts, and the
  // chair is 6 away.
  EXPECT_EQ(LightsOf(chair), (std::vector<const Light*>{hallBulb, lantern}));
  const auto onWall = LightsOf(wall);
  EXPECT_EQ(onWall.size(), 3u) << "the wall stands in both rooms: both bulbs light it (each its own side)";
  EXPECT_NE(std::find(onWall.begin(), onWall.end(), pantryBulb), onWall.end());

  // The hall's own side of that wall reaches into the pantry's box too, but faces only the hall.
  MeshRenderer* hallSide = Thing("HallSide", {2.95f, 1.5f, 3.0f}, {0.1f, 3.0f, 6.0f});
  // The box spans x from 2.9 to 3.0 and so touches both rooms. Being a room surface under the
  // hall's transform is what ties it to the hall alone and keeps the pantry's bulb off it.
  hallSide->transform().SetParent(&hall->transform());
  hallSide->roomSurface = true;
  Build();
  EXPECT_EQ(LightsOf(hallSide), (std::vector<const Light*>{hallBulb, lantern}));
  // A room surface of a level whose rooms are placed by hand, not by its room builder, stands in
  // no room the view uses: it goes by its box, as anything else.
  hall->derived = true;
  Build();
  // Judged by its box again, it gets both bulbs and the lantern.
  EXPECT_EQ(LightsOf(hallSide).size(), 3u);
}

TEST_F(FrameViewTest, FlickeringBulbDipsButNeverBrightens) {
  Light* steady = Bulb({0.0f, 2.0f, 3.0f}, 5.0f, 2.0f);
  Light* faulty = Bulb({1.0f, 2.0f, 3.0f}, 5.0f, 2.0f);
  Light* twin = Bulb({2.0f, 2.0f, 3.0f}, 5.0f, 2.0f);
  faulty->flicker = twin->flicker = 1.0f;
  float lowest = 2.0f, highest = 0.0f;
  int apart = 0;
  // Samples twenty seconds at 60 frames a second. The bulbs have equal settings and differ in
  // where they stand, so the count of samples more than 0.2 apart shows that each flickers on its
  // own.
  for (int i = 0; i < 1200; ++i) {
    const float t = static_cast<float>(i) / 60.0f;
    EXPECT_FLOAT_EQ(steady->IntensityAt(t), 2.0f);
    const float f = faulty->IntensityAt(t);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 2.0f);
    lowest = std::min(lowest, f);
    highest = std::max(highest, f);
    apart += std::fabs(f - twin->IntensityAt(t)) > 0.2f ? 1 : 0;
  }
  EXPECT_LT(lowest, 0.6f) << "it drops out now and then";
  EXPECT_GT(highest, 1.8f) << "and burns nearly full between";
  EXPECT_GT(apart, 60) << "two faulty bulbs do not flicker in step";
  EXPECT_FLOAT_EQ(faulty->IntensityAt(3.25f), faulty->IntensityAt(3.25f)) << "the same moment, the same light";

  // The frame uses the flickered intensity.
  Thing("Lit", {1.0f, 1.0f, 3.0f});
  // Steps a frame at a time to a moment when the bulb gives at most half of its full 2, so that a
  // frame built with the steady intensity could not pass the check below.
  float t = 0.0f;
  while (faulty->IntensityAt(t) > 1.0f) t += 1.0f / 60.0f;
  Build(t);
  bool found = false;
  for (const FrameLight& l : view_.lights) {
    if (l.light != faulty) continue;
    found = true;
    // The light is white, so each channel of its frame colour equals the intensity itself.
    EXPECT_NEAR(l.color.r, faulty->IntensityAt(t), 1e-5f);
  }
  // Without this the loop would pass unnoticed if the bulb were missing from the frame.
  EXPECT_TRUE(found);
}

TEST_F(FrameViewTest, BulbGlassDimsWithItsFalteringLight) {
  Light* faulty = Bulb({0.0f, 1.6f, 3.0f}, 5.0f, 2.0f);
  Light* steady = Bulb({1.0f, 1.6f, 3.0f}, 5.0f, 2.0f);
  faulty->flicker = 1.0f;
  // The glass shares the game object with its light, and that is what links its glow to the bulb's
  // flicker.
  MeshRenderer* faultyGlass = faulty->gameObject().AddComponent<MeshRenderer>(Mesh::Box(Vector3(0.1f)), Material::Create("Glass"));
  MeshRenderer* steadyGlass = steady->gameObject().AddComponent<MeshRenderer>(Mesh::Box(Vector3(0.1f)), Material::Create("Glass"));
  float t = 0.0f;
  while (faulty->IntensityAt(t) > 1.0f) t += 1.0f / 60.0f;
  Build(t);
  ASSERT_NE(Find(faultyGlass), nullptr);
  ASSERT_NE(Find(steadyGlass), nullptr);
  // Glow is the share of full intensity: a bulb of 2 giving 0.8 would make it 0.4. The search
  // above stopped at 1.0 or less, hence the bound of 0.5 in the next check.
  EXPECT_NEAR(Find(faultyGlass)->glow, faulty->IntensityAt(t) / 2.0f, 1e-5f);
  EXPECT_LT(Find(faultyGlass)->glow, 0.5f + 1e-5f);
  EXPECT_FLOAT_EQ(Find(steadyGlass)->glow, 1.0f);
}

}  // namespace
