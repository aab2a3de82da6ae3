/*
 * Turns a few measurements into game objects with box colliders, navigation areas and box meshes.
 * SolidBox, Ramp and Furniture each place an object and then go through AddSolid to MakeSolid,
 * which puts all three on it; Floor and Wall work out boxes and hand them to SolidBox. A door leaf
 * skips that path: it gets a collider and a mesh but no navigation area, and a separate NavDoorway
 * volume stands in for it. Under a parent, both the position and the rotation are relative to that
 * parent.
 */
#include "content/Builders.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace content {

namespace Quat = engine::Quat;

namespace {

constexpr float kLeafThickness = 0.05f;  // metres

GameObject* Make(const std::string& name, Transform* parent) { return GameObject::Create(name, parent); }

// Without a parent the position is a world one. With a parent it is local, so world coordinates
// passed for a child would be shifted by the parent's own place.
void Place(GameObject* go, const Vector3& position, Transform* parent) {
  if (parent)
    go->transform().SetLocalPosition(position);
  else
    go->transform().SetPosition(position);
}

// The flat top of a wall, table or crate is marked NotWalkable as well, so it does not count as
// ground.
int AreaOf(SolidKind kind) {
  return kind == SolidKind::Floor || kind == SolidKind::Ramp ? engine::NavArea::Walkable
                                                              : engine::NavArea::NotWalkable;
}

}  // namespace

// The look of each kind of piece: worn boards, faded wallpaper, dark wood. One material per kind,
// shared by every piece of that kind.
const engine::SharedMaterial& DefaultMaterial(SolidKind kind) {
  // These statics are made on the first call and live until the program ends, so the returned
  // reference stays valid, and a change to one material shows on each piece that uses it.
  static const engine::SharedMaterial floor = engine::Material::Create("Boards", {0.30f, 0.21f, 0.14f, 1.0f});
  static const engine::SharedMaterial wall = engine::Material::Create("Wallpaper", {0.40f, 0.38f, 0.31f, 1.0f});
  static const engine::SharedMaterial wood = [] {
    auto m = engine::Material::Create("Wood", {0.26f, 0.16f, 0.10f, 1.0f});
    m->SetSmoothness(0.45f);
    return m;
  }();
  static const engine::SharedMaterial crate = engine::Material::Create("Crate", {0.33f, 0.27f, 0.18f, 1.0f});
  switch (kind) {
    case SolidKind::Floor:
    case SolidKind::Ramp: return floor;
    case SolidKind::Wall: return wall;
    case SolidKind::Furniture: return wood;
    case SolidKind::Obstacle: return crate;
  }
  // Reached only by a value outside the enumerators.
  return wall;
}

namespace {

// A box drawn where the piece's collider is.
void AddBoxVisual(GameObject* go, const engine::SharedMaterial& material, const Vector3& center, const Vector3& size) {
  // The offset goes into the mesh, as SetCenter puts it into the collider, so the object's pivot
  // can lie away from the middle of its box.
  go->AddComponent<engine::MeshRenderer>(engine::Mesh::Combine({{engine::Mesh::Box(size), center}}), material);
}

void AddSolid(GameObject* go, SolidKind kind, const Vector3& center, const Vector3& size) {
  MakeSolid(*go, kind, center, size);
}

}  // namespace

void MakeSolid(GameObject& go, SolidKind kind, const Vector3& center, const Vector3& size,
               engine::SharedMaterial material) {
  auto* box = go.AddComponent<engine::BoxCollider>(size);
  box->SetCenter(center);
  go.AddComponent<engine::NavMeshStatic>()->SetArea(AreaOf(kind));
  AddBoxVisual(&go, material ? material : DefaultMaterial(kind), center, size);
}

GameObject* SolidBox(const std::string& name, SolidKind kind, const Vector3& center, const Vector3& size,
                     Transform* parent) {
  GameObject* go = Make(name, parent);
  Place(go, center, parent);
  AddSolid(go, kind, engine::Vec3::zero, size);
  return go;
}

GameObject* Floor(const std::string& name, float minX, float minZ, float maxX, float maxZ, float topY,
                  Transform* parent, float thickness) {
  // With topY 0 and thickness 0.2 the centre lies at y -0.1, so a thicker slab grows downward and
  // the walking height stays put.
  const Vector3 center{(minX + maxX) * 0.5f, topY - thickness * 0.5f, (minZ + maxZ) * 0.5f};
  return SolidBox(name, SolidKind::Floor, center, {maxX - minX, thickness, maxZ - minZ}, parent);
}

GameObject* Wall(const std::string& name, float x0, float z0, float x1, float z1, float baseY, float height,
                 const std::vector<WallOpening>& openings, Transform* parent, float thickness) {
  GameObject* wall = Make(name, parent);
  Place(wall, {x0, baseY, z0}, parent);
  // A wall from (0, 0) to (0, 4) has dx 0 and dz 4, so the yaw below is -90 degrees, which turns
  // +x onto +z.
  const float dx = x1 - x0, dz = z1 - z0;
  const float length = std::hypot(dx, dz);
  // Yaw that turns local +x onto the wall's direction.
  wall->transform().SetLocalRotation(Quat::Euler(0.0f, std::atan2(-dz, dx) * engine::Mathf::Rad2Deg, 0.0f));

  // Sorting a copy leaves the caller's list alone. The loop below needs ascending offsets, because
  // it fills the gap between one opening's end and the next one's start.
  std::vector<WallOpening> sorted = openings;
  std::sort(sorted.begin(), sorted.end(), [](const WallOpening& a, const WallOpening& b) { return a.offset < b.offset; });
  auto segment = [&](const std::string& part, float from, float to, float bottom, float top) {
    // Pieces of a millimetre or less are dropped, so an opening at the very start or end of the
    // wall, or one as high as the wall, leaves no sliver behind.
    if (to - from <= 1e-3f || top - bottom <= 1e-3f) return;
    SolidBox(part, SolidKind::Wall, {(from + to) * 0.5f, (bottom + top) * 0.5f, 0.0f},
             {to - from, top - bottom, thickness}, &wall->transform());
  };
  float cursor = 0.0f;
  int n = 0;
  // For a wall 5 long and 2.7 high with an opening at offset 2, width 1, height 2.2: Part0 fills 0
  // to 2, Lintel0 spans 2 to 3 between heights 2.2 and 2.7, and Part1 fills 3 to 5.
  for (const WallOpening& o : sorted) {
    segment(name + "_Part" + std::to_string(n), cursor, o.offset, 0.0f, height);
    segment(name + "_Lintel" + std::to_string(n), o.offset, o.offset + o.width, o.height, height);
    cursor = o.offset + o.width;
    ++n;
  }
  // The rest after the last opening; with no openings this is the whole wall, named Part0.
  segment(name + "_Part" + std::to_string(n), cursor, length, 0.0f, height);
  return wall;
}

GameObject* Ramp(const std::string& name, const Vector3& foot, float yawDegrees, float width, float run, float rise,
                 Transform* parent, float thickness) {
  const float yaw = yawDegrees * engine::Mathf::Deg2Rad;
  const Vector3 along{std::sin(yaw), 0.0f, std::cos(yaw)};
  // A run of 4 and a rise of 3 give a pitch of about 36.9 degrees and a slab 5 long.
  const float pitch = std::atan2(rise, run) * engine::Mathf::Rad2Deg;
  GameObject* ramp = Make(name, parent);
  // The object sits on the middle of the walking surface, tilted so that its +z climbs.
  Place(ramp, foot + along * (run * 0.5f) + Vector3(0.0f, rise * 0.5f, 0.0f), parent);
  ramp->transform().SetLocalRotation(Quat::Euler(-pitch, yawDegrees, 0.0f));
  // The box hangs half its thickness below the pivot, so its top face, not its middle, passes
  // through the foot and the top of the climb.
  AddSolid(ramp, SolidKind::Ramp, {0.0f, -thickness * 0.5f, 0.0f}, {width, thickness, std::hypot(run, rise)});
  return ramp;
}

GameObject* Furniture(const std::string& name, const Vector3& base, const Vector3& size, float yawDegrees,
                      SolidKind kind, Transform* parent) {
  GameObject* go = Make(name, parent);
  Place(go, base, parent);
  go->transform().SetLocalRotation(Quat::Euler(0.0f, yawDegrees, 0.0f));
  // Raising the box by half its height keeps the pivot on the floor, in the middle of the
  // footprint.
  AddSolid(go, kind, {0.0f, size.y * 0.5f, 0.0f}, size);
  return go;
}

GameObject* Door(const std::string& name, const Vector3& floorCenter, float yawDegrees, float width, float height,
                 Transform* parent, float reach) {
  GameObject* door = Make(name, parent);
  Place(door, floorCenter, parent);
  door->transform().SetLocalRotation(Quat::Euler(0.0f, yawDegrees, 0.0f));
  MakeDoorParts(*door, width, height, reach);
  return door;
}

// The layer is read from the door during this call, so the door needs its final layer beforehand.
// A leaf count other than 2 gives a single leaf of full width.
void MakeDoorParts(GameObject& door, float width, float height, float reach, engine::SharedMaterial leafMaterial, int leaves) {
  const engine::SharedMaterial& material = leafMaterial ? leafMaterial : DefaultMaterial(SolidKind::Furniture);
  // One leaf hinged at the left side, or two meeting in the middle, the second hinged at the right.
  const float leafWidth = leaves == 2 ? width * 0.5f : width;
  // The leaf's middle sits half a leaf from its hinge, so turning the hinge swings the leaf about
  // its edge. For two leaves in a width of 1.6, the hinges stand at -0.8 and 0.8 and the leaf
  // middles at -0.4 and 0.4.
  auto leafOn = [&](const char* hingeName, float hingeX, float leafX) {
    GameObject* hinge = Make(hingeName, &door.transform());
    hinge->transform().SetLocalPosition({hingeX, 0.0f, 0.0f});
    GameObject* leaf = Make("Leaf", &hinge->transform());
    leaf->transform().SetLocalPosition({leafX, height * 0.5f, 0.0f});
    // The leaf moves, so it is no navigation geometry: the doorway below stands for it.
    leaf->AddComponent<engine::BoxCollider>(Vector3(leafWidth, height, kLeafThickness));
    AddBoxVisual(leaf, material, engine::Vec3::zero, {leafWidth, height, kLeafThickness});
    // The parts that rays hit are on the door's layer.
    hinge->SetLayer(door.layer());
    leaf->SetLayer(door.layer());
  };
  leafOn("Hinge", -width * 0.5f, leafWidth * 0.5f);
  if (leaves == 2) leafOn("HingeRight", width * 0.5f, -leafWidth * 0.5f);

  GameObject* nav = Make("NavDoorway", &door.transform());
  // Reaching a little below the floor so that the floor's surface is surely inside.
  constexpr float kBelow = 0.5f;
  // A height of 2.2 gives a centre at 0.85 and a size of 2.7, so the volume runs from -0.5 up to
  // 2.2.
  nav->AddComponent<engine::NavDoorway>()->SetVolume({0.0f, (height - kBelow) * 0.5f, 0.0f},
                                                     {width, height + kBelow, 2.0f * reach});
}

GameObject* TriggerVolume(const std::string& name, const Vector3& center, const Vector3& size, Transform* parent) {
  GameObject* go = Make(name, parent);
  Place(go, center, parent);
  // It gets no NavMeshStatic and no mesh, so it is neither drawn nor given a navigation area.
  go->AddComponent<engine::BoxCollider>(size)->SetIsTrigger(true);
  return go;
}

GameObject* Point(const std::string& name, const Vector3& position, Transform* parent, float yawDegrees) {
  GameObject* go = Make(name, parent);
  Place(go, position, parent);
  go->transform().SetLocalRotation(Quat::Euler(0.0f, yawDegrees, 0.0f));
  return go;
}

GameObject* NavigationSurface(const std::string& name) {
  GameObject* go = Make(name, nullptr);
  go->AddComponent<engine::NavMeshSurface>();
  return go;
}

}  // namespace content
