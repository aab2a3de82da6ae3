#include "content/TestArena.h"

#include "content/ArenaWalkerControls.h"
#include "content/Builders.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

constexpr float g = TestArena::kGroundY;
constexpr float u = TestArena::kUpperY;
constexpr float kWallHeight = 2.4f;
constexpr float kDoorWidth = 1.4f;
constexpr float kDoorHeight = 2.2f;

void BuildRooms() {
  GameObject* roomA = Point("RoomA", {4, g, 4});
  Floor("RoomA_Floor", 0, 0, 8, 8, g, nullptr, g)->transform().SetParent(&roomA->transform());
  Wall("RoomA_WallWest", 0, 0, 0, 8, g, kWallHeight)->transform().SetParent(&roomA->transform());
  Wall("RoomA_WallSouth", 0, 0, 8, 0, g, kWallHeight)->transform().SetParent(&roomA->transform());
  Wall("RoomA_WallNorth", 0, 8, 8, 8, g, kWallHeight)->transform().SetParent(&roomA->transform());

  GameObject* roomB = Point("RoomB", {12, g, 4});
  Floor("RoomB_Floor", 8, 0, 16, 8, g, nullptr, g)->transform().SetParent(&roomB->transform());
  Wall("RoomB_WallEast", 16, 0, 16, 8, g, kWallHeight)->transform().SetParent(&roomB->transform());
  Wall("RoomB_WallSouth", 8, 0, 16, 0, g, kWallHeight)->transform().SetParent(&roomB->transform());
  Wall("RoomB_WallNorth", 8, 8, 16, 8, g, kWallHeight)->transform().SetParent(&roomB->transform());

  // The wall between the rooms, running along +z; its object stands at the opening's middle.
  GameObject* doorway = Point("Doorway", {8, g, 4});
  Wall("Doorway_Wall", 8, 0, 8, 8, g, kWallHeight, {{3.3f, kDoorWidth, kDoorHeight}})
      ->transform()
      .SetParent(&doorway->transform());
  // Same yaw as that wall: the door's +x runs along the wall (+z).
  Door("ArenaDoor", {8, g, 4}, -90.0f, kDoorWidth, kDoorHeight);
}

void BuildUpperFloor() {
  // Its foot stands 2 m from the south wall, so it is walked onto head-on.
  Ramp("Ramp", {14.8f, g, 2.0f}, 0.0f, 2.0f, 6.0f, u - g);
  GameObject* upper = Point("UpperRoom", {12, u, 11});
  Floor("UpperRoom_Floor", 8, 8, 16, 14, u)->transform().SetParent(&upper->transform());
  Wall("UpperRoom_WallNorth", 8, 14, 16, 14, u, kWallHeight)->transform().SetParent(&upper->transform());
  Wall("UpperRoom_WallWest", 8, 8, 8, 14, u, kWallHeight)->transform().SetParent(&upper->transform());
  Wall("UpperRoom_WallEast", 16, 8, 16, 14, u, kWallHeight)->transform().SetParent(&upper->transform());
  // A railing along the drop, open where the ramp arrives (x 13.8 to 15.9).
  Wall("UpperRoom_Railing", 8, 8, 16, 8, u, 1.0f, {{5.8f, 2.1f, 1.0f}})->transform().SetParent(&upper->transform());
}

void BuildFurniture() {
  Furniture("Bed", {1.2f, g, 6.6f}, {1.2f, 0.6f, 2.0f});
  Furniture("Table", {5.0f, g, 3.0f}, {1.6f, 0.8f, 0.9f});
  Furniture("Locker", {9.2f, g, 7.45f}, {0.8f, 2.0f, 0.6f});
  Furniture("Crate", {11.5f, g, 3.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, SolidKind::Obstacle);
  TriggerVolume("TriggerZone", {11.5f, g + 1.0f, 6.0f}, {2.0f, 2.0f, 2.0f});
}

void BuildPoints() {
  Point("PlayerSpawn", {2.5f, g, 2.0f});
  Point("EnemySpawn", {10.5f, g, 1.5f});
  Point("Patrol1", {3.5f, g, 4.5f});
  Point("Patrol2", {6.5f, g, 1.5f});
  Point("Patrol3", {10.0f, g, 5.0f});
  Point("Patrol4", {11.0f, u, 11.0f});
}

// A bare bulb hanging in each room: the only light in the house besides the lamp.
void BuildLights() {
  static const engine::SharedMaterial glow = [] {
    auto m = engine::Material::Create("Bulb", {1.0f, 0.9f, 0.7f, 1.0f});
    m->SetEmission({1.0f, 0.75f, 0.45f}, 4.0f);
    return m;
  }();
  const Vector3 bulbs[] = {{4.0f, g + 2.1f, 4.0f}, {12.0f, g + 2.1f, 4.0f}, {12.0f, u + 2.1f, 11.0f}};
  int n = 0;
  for (const Vector3& at : bulbs) {
    GameObject* bulb = Point("Bulb" + std::to_string(++n), at);
    bulb->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(0.08f, 8, 12), glow);
    bulb->AddComponent<engine::Light>(engine::LightType::Point, Vector3{1.0f, 0.72f, 0.42f}, 1.1f, 6.5f);
  }
}

// The walker's eyes: a camera with a hand lamp, so the window shows the arena as a player would.
GameObject* AddViewer(GameObject& walker) {
  GameObject* eye = Point("ArenaCamera", {0.0f, 1.6f, 0.0f}, &walker.transform());
  eye->SetTag(engine::Camera::kMainCameraTag);
  eye->AddComponent<engine::Camera>();
  eye->AddComponent<engine::ScreenEffects>()->overlayIntensity = 1.5f;
  GameObject* lamp = Point("ArenaLamp", {0.25f, -0.3f, 0.2f}, &eye->transform());
  auto* spot = lamp->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.95f, 0.8f}, 4.0f, 12.0f);
  spot->spotAngle = 45.0f;
  spot->shadows = true;
  return eye;
}

// Touch controls over the view: the movement stick bottom left, the look pad on the right half,
// and a dot in the middle where the view points.
void AddTouchControls() {
  auto& root = engine::RectTransform::Create("ArenaHud");
  root.gameObject().AddComponent<engine::Canvas>();

  auto& pad = engine::RectTransform::Create("LookPad", &root.transform());
  pad.anchorMin = {0.5f, 0.0f};
  pad.anchorMax = {1.0f, 1.0f};
  pad.sizeDelta = {0.0f, 0.0f};
  pad.gameObject().AddComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
  pad.gameObject().AddComponent<engine::LookPad>();

  auto& stick = engine::RectTransform::Create("MoveStick", &root.transform());
  stick.SetAnchor({0.0f, 0.0f}, {320.0f, 320.0f});
  stick.anchoredPosition = {260.0f, 260.0f};
  stick.gameObject().AddComponent<engine::Image>()->color = {0.55f, 0.5f, 0.45f, 0.35f};
  auto& knob = engine::RectTransform::Create("MoveStickKnob", &stick.transform());
  knob.SetAnchor({0.5f, 0.5f}, {130.0f, 130.0f});
  auto* knobImage = knob.gameObject().AddComponent<engine::Image>();
  knobImage->color = {0.85f, 0.8f, 0.7f, 0.6f};
  knobImage->raycastTarget = false;
  stick.gameObject().AddComponent<engine::Joystick>()->SetHandle(&knob);

  auto& dot = engine::RectTransform::Create("Crosshair", &root.transform());
  dot.SetAnchor({0.5f, 0.5f}, {10.0f, 10.0f});
  auto* dotImage = dot.gameObject().AddComponent<engine::Image>();
  dotImage->color = {1.0f, 1.0f, 1.0f, 0.9f};
  dotImage->raycastTarget = false;
}

}  // namespace

void BuildTestArena(engine::Scene&) {
  BuildRooms();
  BuildUpperFloor();
  BuildFurniture();
  BuildPoints();
  BuildLights();
  NavigationSurface();
}

engine::GameObject* AddArenaWalker(engine::Scene& scene) {
  // The scene may still be being built (not yet loaded), so look in it rather than the loaded ones.
  engine::GameObject* spawnPoint = nullptr;
  for (engine::GameObject* root : scene.GetRootGameObjects())
    root->Visit([&](engine::GameObject& go) {
      if (!spawnPoint && go.name() == "PlayerSpawn") spawnPoint = &go;
      return !spawnPoint;
    });
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  if (!spawnPoint) return walker;
  const engine::Transform& spawn = spawnPoint->transform();
  // The walker's origin is at its feet, like a person's: the capsule sits above it.
  walker->transform().SetPositionAndRotation(spawn.position() + engine::Vector3(0.0f, 0.05f, 0.0f), spawn.rotation());
  // Slimmer than the navigation mesh's clearance (0.4 m), so paths never graze its walls.
  walker->AddComponent<engine::CharacterController>(0.35f, 1.8f)->SetCenter({0.0f, 0.9f, 0.0f});
  walker->AddComponent<engine::FirstPersonController>()->ChangeSpeed(3.7f);
  walker->AddComponent<ArenaWalkerControls>()->SetView(&AddViewer(*walker)->transform());
  AddTouchControls();
  return walker;
}

void RegisterTestArena() {
  engine::SceneManager::Register(kTestArenaScene, [](engine::Scene& scene) {
    BuildTestArena(scene);
    AddArenaWalker(scene);
  });
}

}  // namespace content
