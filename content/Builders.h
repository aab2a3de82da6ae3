#pragma once
// Small pieces that scenes are built from: floors, walls with openings, ramps, furniture boxes,
// doors, trigger volumes and marker points. Each solid piece is a named object with a box
// collider and a NavMeshStatic that tells the navigation bake whether it is floor; visuals hang
// on the same objects.
// Units: metres and degrees; y is up; positions are world positions unless said otherwise.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/graphics/Material.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// What a solid box is, which decides whether it is floor for navigation.
enum class SolidKind { Floor, Wall, Ramp, Furniture, Obstacle };

// The plain look of each kind of piece, used where no material is given.
const engine::SharedMaterial& DefaultMaterial(SolidKind kind);

// Makes `go` a solid piece: a box collider of `size` at `center` (local), the navigation area of
// its kind, and a box drawn with `material` (the kind's plain look when null).
void MakeSolid(GameObject& go, SolidKind kind, const Vector3& center, const Vector3& size,
               engine::SharedMaterial material = nullptr);

// A box of `size` centred at `center` (world, or local to `parent` when given).
GameObject* SolidBox(const std::string& name, SolidKind kind, const Vector3& center, const Vector3& size,
                     Transform* parent = nullptr);

// A floor slab covering x in [minX, maxX], z in [minZ, maxZ] whose top is at `topY`.
GameObject* Floor(const std::string& name, float minX, float minZ, float maxX, float maxZ, float topY,
                  Transform* parent = nullptr, float thickness = 0.2f);

// An opening in a wall, measured along the wall from its start.
struct WallOpening {
  float offset = 0.0f;  // metres from the wall's start to the opening's near side
  float width = 1.0f;
  float height = 2.2f;  // above the wall's base; a lintel fills the rest
};

// A straight wall from (x0, z0) to (x1, z1) standing on `baseY`, split around its openings.
// The wall object sits at the start, its +x running along the wall.
GameObject* Wall(const std::string& name, float x0, float z0, float x1, float z1, float baseY, float height,
                 const std::vector<WallOpening>& openings = {}, Transform* parent = nullptr, float thickness = 0.2f);

// A walkable slab rising `rise` over `run` metres toward `yawDegrees` (0 = +z) from its foot,
// the middle of its lower edge at `foot`.
GameObject* Ramp(const std::string& name, const Vector3& foot, float yawDegrees, float width, float run, float rise,
                 Transform* parent = nullptr, float thickness = 0.2f);

// Furniture or an obstacle standing on the floor: `base` is the middle of its footprint.
GameObject* Furniture(const std::string& name, const Vector3& base, const Vector3& size, float yawDegrees = 0.0f,
                      SolidKind kind = SolidKind::Furniture, Transform* parent = nullptr);

// A hinged door filling a wall opening. The door object stands in the middle of the opening on
// its floor, facing along `yawDegrees` (its +x runs across the opening). Children: "Hinge" (the
// part that turns, at the opening's left side) holding "Leaf", and "NavDoorway" whose volume
// covers the opening and `reach` metres either side of it.
GameObject* Door(const std::string& name, const Vector3& floorCenter, float yawDegrees, float width, float height,
                 Transform* parent = nullptr, float reach = 0.6f);
// The same parts on an existing object standing in the opening. With two leaves they meet in the
// middle: "Hinge" holds the left one, "HingeRight" the right one. The hinges and leaves take the
// door object's layer.
void MakeDoorParts(GameObject& door, float width, float height, float reach = 0.6f,
                   engine::SharedMaterial leafMaterial = nullptr, int leaves = 1);

// A volume the player or enemy can walk into (story triggers, sound zones).
GameObject* TriggerVolume(const std::string& name, const Vector3& center, const Vector3& size,
                          Transform* parent = nullptr);

// An empty named point (spawn points, patrol points, look targets).
GameObject* Point(const std::string& name, const Vector3& position, Transform* parent = nullptr,
                  float yawDegrees = 0.0f);

// The scene's navigation mesh, baked from everything the builders above made.
GameObject* NavigationSurface(const std::string& name = "Navigation");

}  // namespace content
