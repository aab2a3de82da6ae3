// The rooms a level describes carry what the renderer needs to leave out what lies behind their
// walls: from the hall, the study shows through the doorway, the landing up the open well; the
// store beyond the study's solid wall does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/level/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FrameView.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace content::level;
using engine::GameObject;
using engine::Vector3;

// Along +x: the hall (0..6), the study beyond the hall's east wall with its doorway (the study's
// west side open), the store beyond the study's solid east wall (its west side open). Above the
// hall, a landing reached up the hall's open well (the hall has no ceiling).
constexpr const char* kHouse = R"({
  "objects": [
    {"name": "Hall", "components": {"Room": {
      "outline": [[0, 0], [6, 0], [6, 4], [0, 4]], "height": 2.5, "hasCeiling": false,
      "openings": [{"wall": 1, "offset": 1.5, "width": 1.0, "height": 2.1}]}}},
    {"name": "Study", "position": [6.2, 0, 0], "components": {"Room": {
      "outline": [[0, 0], [4, 0], [4, 4], [0, 4]], "height": 2.5, "open": [3]}}},
    {"name": "Store", "position": [10.4, 0, 0], "components": {"Room": {
      "outline": [[0, 0], [4, 0], [4, 4], [0, 4]], "height": 2.5, "open": [3]}}},
    {"name": "Landing", "position": [0, 2.7, 0], "components": {"Room": {
      "outline": [[0, 0], [6, 0], [6, 4], [0, 4]], "height": 2.5}}}
  ]
})";

class RoomVisibilityTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Problems problems;
    auto plan = ReadLevelText("house.json", kHouse, problems);
    ASSERT_NE(plan, nullptr) << problems.ToString();
    engine::SceneManager::Register("House", [plan](engine::Scene&) {
      Problems p;
      ASSERT_TRUE(BuildLevel(*plan, p)) << p.ToString();
    });
    engine::SceneManager::LoadScene("House");
    Frames(1);
    world().SetScreenSize(1280, 720);
    GameObject* eye = GameObject::Create("Eye");
    camera_ = eye->AddComponent<engine::Camera>();
  }
  engine::GraphicsWorld& world() { return engine().System<engine::GraphicsWorld>(); }
  engine::MeshRenderer* Crate(const char* name, const Vector3& at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    return go->AddComponent<engine::MeshRenderer>(engine::Mesh::Box(Vector3(0.4f)), engine::Material::Create(name));
  }
  bool Drawn(const engine::MeshRenderer* r) {
    view_.Build(world(), camera_->projectionMatrix() * camera_->worldToCameraMatrix(), camera_->transform().position(), 0.0f);
    return std::any_of(view_.objects.begin(), view_.objects.end(), [&](const engine::FrameObject& o) { return o.renderer == r; });
  }

  engine::Camera* camera_ = nullptr;
  engine::FrameView view_;
};

TEST_F(RoomVisibilityTest, OnlyRoomsSeenThroughOpeningsAreDrawn) {
  ASSERT_EQ(world().rooms().size(), 4u);
  auto* study = Crate("StudyCrate", {8.2f, 0.5f, 2.0f});
  auto* store = Crate("StoreCrate", {12.4f, 0.5f, 2.0f});
  auto* landing = Crate("LandingCrate", {3.0f, 3.2f, 2.0f});
  // In the hall, looking east at the doorway (z 1.5..2.5) and along the line to both crates.
  camera_->transform().SetPosition({1.0f, 1.6f, 2.0f});
  camera_->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_TRUE(Drawn(study)) << "through the doorway";
  EXPECT_FALSE(Drawn(store)) << "behind the study's solid wall";
  // Looking up the open well.
  camera_->transform().SetEulerAngles({-60.0f, 90.0f, 0.0f});
  EXPECT_TRUE(Drawn(landing)) << "up through the hall's open top";
  // Standing in the study, the store still hides behind its wall; the hall shows through the door.
  camera_->transform().SetPosition({9.0f, 1.6f, 2.0f});
  camera_->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_FALSE(Drawn(store));
  camera_->transform().SetEulerAngles({0.0f, -90.0f, 0.0f});
  EXPECT_TRUE(Drawn(Crate("HallCrate", {3.0f, 0.5f, 2.0f})));

  // A level that places rooms of its own sets the derived ones aside: here one box round the
  // whole floor, so the store shows (only the view's frustum decides).
  GameObject* whole = GameObject::Create("WholeFloor");
  whole->transform().SetPosition({7.0f, 1.3f, 2.0f});
  whole->AddComponent<engine::VisibilityRoom>(Vector3{15.0f, 3.0f, 5.0f});
  camera_->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  EXPECT_TRUE(Drawn(store));
  EXPECT_EQ(view_.rooms, 1);
}

}  // namespace
