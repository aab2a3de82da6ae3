/*
 * Builds a 6 by 5 grid of furnished, lit rooms in code and moves a camera along a fixed walk
 * through it. BuildBenchHouse makes the shared materials, meshes and models first, then each
 * room's surfaces, bulb and visibility box, and only then the portals, which need both of the
 * rooms they join. DoorEast and DoorNorth decide the wall openings as well as the portals, so the
 * two agree. Room (i, j) has its low corner at (5i, 0, 5j). WalkTo works from the elapsed time
 * alone, so the same moment gives the same view.
 */
#include "bench/render/BenchHouse.h"

#include <string>

#include "content/ButcherFigure.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/ModelLoader.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/render/Assets.h"

namespace bench {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kColumns = 6, kRows = 5;
constexpr float kRoom = 5.0f, kHeight = 3.0f, kWall = 0.15f;
constexpr float kDoorWidth = 1.0f, kDoorHeight = 2.1f;

engine::SharedMaterial Surface(const std::string& name, const std::string& texture, float tiles) {
  auto m = engine::Material::Create(name);
  m->SetTexture("textures/" + texture + "_albedo.png");
  m->SetNormalMap("textures/" + texture + "_normal.png");
  m->SetTextureScale({tiles, tiles});
  return m;
}

void Piece(const std::string& name, const engine::SharedMesh& mesh, const engine::SharedMaterial& m, const Vector3& at,
           const Vector3& euler = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(at);
  go->transform().SetEulerAngles(euler);
  go->AddComponent<engine::MeshRenderer>(mesh, m);
}

// A wall of `length` along x (or along z when `alongZ`) centred at `at` on the floor, with a
// doorway in its middle when `door`.
void Wall(const std::string& name, const Vector3& at, float length, bool alongZ, bool door,
          const engine::SharedMaterial& paper) {
  // The box has its length along x, so a wall along z is the same box turned a quarter about y;
  // `along` is the matching direction for shifting the side pieces.
  const Vector3 euler{0.0f, alongZ ? 90.0f : 0.0f, 0.0f};
  const Vector3 along = alongZ ? Vector3{0.0f, 0.0f, 1.0f} : Vector3{1.0f, 0.0f, 0.0f};
  if (!door) {
    Piece(name, engine::Mesh::Box({length, kHeight, kWall}), paper, at + Vector3{0.0f, kHeight * 0.5f, 0.0f}, euler);
    return;
  }
  // For a 5 m wall the sides are (5 - 1) / 2 = 2 m long and sit (1 + 2) / 2 = 1.5 m from the
  // middle, so they cover 0.5 to 2.5 m and leave the 1 m doorway clear.
  const float side = (length - kDoorWidth) * 0.5f;
  const auto sideMesh = engine::Mesh::Box({side, kHeight, kWall});
  const float offset = (kDoorWidth + side) * 0.5f;
  Piece(name + "L", sideMesh, paper, at - along * offset + Vector3{0.0f, kHeight * 0.5f, 0.0f}, euler);
  Piece(name + "R", sideMesh, paper, at + along * offset + Vector3{0.0f, kHeight * 0.5f, 0.0f}, euler);
  // The piece over the door is 3 - 2.1 = 0.9 m high and centred at 2.55 m, which fills 2.1 m up to
  // the ceiling.
  Piece(name + "Top", engine::Mesh::Box({kDoorWidth, kHeight - kDoorHeight, kWall}), paper,
        at + Vector3{0.0f, (kHeight + kDoorHeight) * 0.5f, 0.0f}, euler);
}

// Doorways: every room opens east along its row, except at the ends of a few rows; north only in
// some columns. Plenty of rooms stay behind solid walls from wherever one stands.
bool DoorEast(int i, int j) { return i + 1 < kColumns && !(j % 2 == 1 && i == 2); }
// Rows 1 and 3 are cut between columns 2 and 3; north doors in columns 0, 3 and 5 reach both
// halves, so no room is shut off.
bool DoorNorth(int i, int j) { return j + 1 < kRows && (i == 0 || i == 3 || i == 5); }

void Furnish(int i, int j, std::vector<engine::SharedModel>& models, int& placed) {
  const float x0 = static_cast<float>(i) * kRoom, z0 = static_cast<float>(j) * kRoom;
  // Along the walls, clear of the doorways in their middles.
  const Vector3 spots[] = {{0.9f, 0.0f, 0.9f}, {4.1f, 0.0f, 0.9f}, {0.9f, 0.0f, 4.1f}, {4.1f, 0.0f, 4.1f},
                           {1.2f, 0.0f, 2.0f}, {3.8f, 0.0f, 3.0f}, {2.0f, 0.0f, 1.0f}};
  // Ten rooms get 6 pieces and twenty get 7: 60 + 140 = 200, the same as the cap on `placed`,
  // which counts through the whole house.
  const int count = (i + j) % 3 == 0 ? 6 : 7;
  for (int k = 0; k < count && placed < 200; ++k) {
    // The start depends on the room: with 14 models, room (1, 2) begins at 7 + 6 = 13 and goes on
    // with 0, 1, 2, 3, 4. At most 7 picks from 14 entries means none repeats within a room. The
    // size is the divisor, so the list must not be empty.
    const auto& model = models[static_cast<std::size_t>((i * 7 + j * 3 + k) % static_cast<int>(models.size()))];
    // A null entry leaves its spot bare and does not raise `placed`, so the count covers only
    // furniture that was created.
    if (!model) continue;
    GameObject* go = engine::InstantiateModel(*model, "Furniture" + std::to_string(placed));
    go->transform().SetPosition(Vector3{x0, 0.0f, z0} + spots[k]);
    go->transform().SetEulerAngles({0.0f, static_cast<float>((k * 90) % 360), 0.0f});
    ++placed;
  }
}

}  // namespace

BenchHouse BuildBenchHouse() {
  BenchHouse house;
  const auto floor = Surface("Floorboards", "floorboards", 2.5f);
  const auto ceiling = Surface("Plaster", "plaster", 2.0f);
  const engine::SharedMaterial papers[] = {Surface("Damask", "wallpaper_damask", 2.0f),
                                           Surface("Stripes", "wallpaper_stripes", 2.0f),
                                           Surface("Diamonds", "wallpaper_diamonds", 2.0f)};
  auto bulbGlass = engine::Material::Create("Bulb", {1.0f, 0.9f, 0.7f, 1.0f});
  bulbGlass->SetEmission({1.0f, 0.75f, 0.45f}, 4.0f);
  const auto floorMesh = engine::Mesh::Plane({kRoom, kRoom}, 2);
  const auto bulbMesh = engine::Mesh::Sphere(0.07f, 8, 12);

  std::vector<engine::SharedModel> models;
  for (const char* name : {"bed_wooden", "cupboard", "chair_oak", "bookcase", "barrel", "crate", "desk", "armchair",
                           "chest", "cabinet_drawers", "kitchen_cabinet", "clock_small", "box_wooden", "filing_cabinet"})
    models.push_back(engine::LoadModelCached(std::string("models/") + name + ".glb", engine::AssetDirectory()));

  // Filled row by row, so room (i, j) is at j * kColumns + i; roomAt relies on this order.
  std::vector<engine::VisibilityRoom*> rooms;
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kColumns; ++i) {
      const float x0 = static_cast<float>(i) * kRoom, z0 = static_cast<float>(j) * kRoom;
      const Vector3 centre{x0 + kRoom * 0.5f, 0.0f, z0 + kRoom * 0.5f};
      const std::string name = "Room" + std::to_string(j * kColumns + i);
      Piece(name + "Floor", floorMesh, floor, centre);
      // The floor's plane is reused, turned half over about x so that it faces down into the room.
      Piece(name + "Ceiling", floorMesh, ceiling, centre + Vector3{0.0f, kHeight, 0.0f}, {180.0f, 0.0f, 0.0f});
      // A step east shifts the index by 1 and a step north by 2, so neighbouring rooms differ in
      // paper.
      const auto& paper = papers[(i + 2 * j) % 3];
      // A room builds its own east and north walls; the neighbours to the west and south have
      // already built the other two, so shared walls are not doubled. Only the first column and
      // row add the outer ones.
      Wall(name + "East", {x0 + kRoom, 0.0f, centre.z}, kRoom, true, DoorEast(i, j), paper);
      Wall(name + "North", {centre.x, 0.0f, z0 + kRoom}, kRoom, false, DoorNorth(i, j), paper);
      if (i == 0) Wall(name + "West", {x0, 0.0f, centre.z}, kRoom, true, false, paper);
      if (j == 0) Wall(name + "South", {centre.x, 0.0f, z0}, kRoom, false, false, paper);

      GameObject* bulb = GameObject::Create(name + "Bulb");
      bulb->transform().SetPosition(centre + Vector3{0.0f, kHeight - 0.45f, 0.0f});
      bulb->AddComponent<engine::MeshRenderer>(bulbMesh, bulbGlass);
      auto* light = bulb->AddComponent<engine::Light>(engine::LightType::Point, Vector3{1.0f, 0.72f, 0.42f}, 1.1f, 5.5f);
      if ((i + j) % 4 == 1) light->flicker = 0.6f;
      ++house.lights;

      GameObject* box = GameObject::Create(name + "Visibility");
      box->transform().SetPosition(centre + Vector3{0.0f, kHeight * 0.5f, 0.0f});
      // The box reaches 0.2 m past the room on each side, beyond the 0.075 m by which a wall
      // stands out from the grid line.
      rooms.push_back(box->AddComponent<engine::VisibilityRoom>(Vector3{kRoom + 0.4f, kHeight + 0.4f, kRoom + 0.4f}));
      ++house.rooms;
    }
  // Ten rooms have a second, dimmer lamp by a wall.
  for (int k = 0; k < 10; ++k) {
    // 7 and 30 have no common factor, so the ten rooms differ: 0, 7, 14, 21, 28, 5, 12, 19, 26, 3.
    // The 30 is kColumns * kRows written out and must change with them.
    const int room = (k * 7) % 30;
    const float x = static_cast<float>(room % kColumns) * kRoom, z = static_cast<float>(room / kColumns) * kRoom;
    GameObject* lamp = GameObject::Create("WallLamp" + std::to_string(k));
    lamp->transform().SetPosition({x + 0.4f, 1.8f, z + 2.5f});
    lamp->AddComponent<engine::Light>(engine::LightType::Point, Vector3{1.0f, 0.6f, 0.3f}, 0.6f, 3.5f);
    ++house.lights;
  }
  // The doorways as portals between the rooms they join.
  auto roomAt = [&](int i, int j) { return rooms[static_cast<std::size_t>(j * kColumns + i)]; };
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kColumns; ++i) {
      const float x0 = static_cast<float>(i) * kRoom, z0 = static_cast<float>(j) * kRoom;
      // The door tests are false in the last column and row, which also keeps roomAt(i + 1, j) and
      // roomAt(i, j + 1) within the grid.
      if (DoorEast(i, j)) {
        GameObject* p = GameObject::Create("DoorwayEast" + std::to_string(j * kColumns + i));
        p->transform().SetPosition({x0 + kRoom, kDoorHeight * 0.5f, z0 + kRoom * 0.5f});
        p->AddComponent<engine::VisibilityPortal>(Vector3{0.4f, kDoorHeight, kDoorWidth}, roomAt(i, j), roomAt(i + 1, j));
      }
      if (DoorNorth(i, j)) {
        GameObject* p = GameObject::Create("DoorwayNorth" + std::to_string(j * kColumns + i));
        p->transform().SetPosition({x0 + kRoom * 0.5f, kDoorHeight * 0.5f, z0 + kRoom});
        p->AddComponent<engine::VisibilityPortal>(Vector3{kDoorWidth, kDoorHeight, 0.4f}, roomAt(i, j), roomAt(i, j + 1));
      }
      Furnish(i, j, models, house.furniture);
    }

  // The Butcher stands in the middle row, where the walk passes him.
  content::ButcherOptions butcher;
  butcher.position = {3.0f * kRoom + 2.5f, 0.0f, 2.0f * kRoom + 3.2f};
  butcher.yawDegrees = -90.0f;
  content::BuildButcher(butcher);

  // The player's eyes and hand lamp.
  GameObject* eye = GameObject::Create("PlayerCamera");
  eye->SetTag(engine::Camera::kMainCameraTag);
  house.camera = eye->AddComponent<engine::Camera>();
  eye->AddComponent<engine::ScreenEffects>()->overlayIntensity = 1.5f;
  // As a child of the eye, the lamp follows the camera wherever WalkTo puts it.
  GameObject* lamp = GameObject::Create("Lamp", &eye->transform());
  lamp->transform().SetLocalPosition({0.25f, -0.3f, 0.2f});
  auto* spot = lamp->AddComponent<engine::Light>(engine::LightType::Spot, Vector3{1.0f, 0.82f, 0.55f}, 2.2f, 14.0f);
  spot->spotAngle = 75.0f;
  spot->shadows = true;
  ++house.lights;

  // 12.5 is the middle of row 2 and of its east doorways, so the first leg runs straight through
  // them.
  const float row = 2.0f * kRoom + 2.5f;
  house.walk = {{0.8f, 1.6f, row}, {kColumns * kRoom - 0.8f, 1.6f, row}, {kColumns * kRoom - 2.5f, 1.6f, row - 1.5f},
                {kColumns * kRoom - 2.5f, 1.6f, row + 1.5f}, {0.8f, 1.6f, row + 1.0f}};
  // Needs `camera` and `walk` to be set already; it puts the camera at the start of the walk.
  WalkTo(house, 0.0f);
  return house;
}

void WalkTo(const BenchHouse& house, float seconds) {
  constexpr float kPace = 1.4f;  // metres a second
  float left = seconds * kPace;
  // The points form a closed loop. After 21 s, 29.4 m are walked: the first leg takes 28.4 m, and
  // the camera stands 1 m along the second. The lap limit makes the search end for huge times, and
  // then, as with an empty walk, the camera stays where it was.
  for (int lap = 0; lap < 1000; ++lap)
    for (std::size_t k = 0; k < house.walk.size(); ++k) {
      const Vector3 a = house.walk[k], b = house.walk[(k + 1) % house.walk.size()];
      const float length = engine::Distance(a, b);
      if (left > length) {
        left -= length;
        continue;
      }
      // Neighbouring points must differ, or there is no direction to normalise.
      const Vector3 dir = engine::Normalized(b - a);
      house.camera->transform().SetPosition(a + dir * left);
      // The small downward part tilts the view about 4.6 degrees below level.
      house.camera->transform().SetRotation(engine::Quat::LookRotation(dir + Vector3{0.0f, -0.08f, 0.0f}));
      return;
    }
}

}  // namespace bench
