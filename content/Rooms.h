#pragma once
// A room from its description: a floor outline, a height, walls with openings for doors and
// windows, stairs. The room's object stands at the floor's top; everything is in its local space.
//
// What it makes (names are stable, reached by path from the room: "Kitchen/Floor"):
//   Floor      the floor slab: collider, walkable for navigation, its top drawn; its child
//              Underside draws its bottom with the ceiling's material (unless "underside" is off)
//   Ceiling    drawn, facing down (no collider)
//   Walls      the walls' sides facing the room drawn as one mesh; its child Outside draws the
//              rest of them (the far sides, the ends beside the openings, the lintels); its
//              children Wall<edge>_<n> are the solid pieces (box colliders, obstacles for
//              navigation) between and around the openings, and Threshold<edge>_<n> the floor
//              under each doorway, reaching through the wall
//   Thresholds the floor under the doorways drawn
//   Skirting   a strip along the walls' foot, broken by doorways (drawn only)
//   Frames     door and window frames around the openings (drawn only)
//   Stairs     the steps drawn; its children Flight<n> are walkable slopes
//   Portals    the openings for the renderer's room visibility (the room itself holds its box)
// The floor's top, the ceiling, the walls' room sides and the skirting face only into the room:
// only the room's own lights light them (MeshRenderer::roomSurface).
// Surfaces have uvs in metres (the wallpaper runs on across a wall's pieces), so a material's
// texture scale is repeats per metre.
// Units: metres, degrees.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/graphics/Material.h"

namespace content {

// A hole in one wall: a doorway (sill 0) or a window.
struct RoomOpening {
  int wall = 0;          // edge of the outline: from corner `wall` to the next
  float offset = 0.0f;   // from the edge's first corner to the opening's near side
  float width = 0.9f;
  float height = 2.1f;   // of the hole, above its sill
  float sill = 0.0f;     // 0 for a doorway
  bool frame = true;
};

// A straight flight climbing `rise` over `run` toward `yaw` (0 = +z) from its foot.
struct RoomStairs {
  engine::Vector2 at{0.0f, 0.0f};  // middle of the lowest step's front edge, [x, z]
  float yaw = 0.0f;
  float width = 1.0f;
  float run = 3.0f;
  float rise = 2.6f;
  int steps = 12;
  float from = 0.0f;  // height of its foot above the floor; above 0 it is drawn open below
};

struct RoomSpec {
  std::vector<engine::Vector2> outline;  // corners [x, z] in order, either way round
  float height = 2.6f;
  float wallThickness = 0.2f;   // walls stand outside the outline
  float floorThickness = 0.2f;  // below the floor's top
  std::vector<int> open;        // edges without a wall (open to a neighbour, or its wall)
  std::vector<RoomOpening> openings;
  bool ceiling = true;
  bool underside = true;  // the floor's bottom drawn: false where a ceiling below always hides it
  float skirting = 0.1f;  // height; 0 for none
  std::vector<RoomStairs> stairs;
  engine::SharedMaterial floor, wall, ceilingMaterial, skirtingMaterial, frameMaterial, stairsMaterial;
};

// What is wrong with a room's description, as (field, message) pairs; empty when it can be built.
std::vector<std::pair<std::string, std::string>> CheckRoom(const RoomSpec& room);

// Builds the room's parts under `room`.
void BuildRoom(engine::GameObject& room, const RoomSpec& layout);

}  // namespace content
