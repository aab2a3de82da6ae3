#pragma once
// Rooms and the openings between them, so the renderer draws only what the camera could see
// through doorways: what stands in rooms behind closed walls costs nothing.
//
// A VisibilityRoom is a box (in its object's space) around one room, walls included; boxes of
// neighbouring rooms may overlap at the walls and doorways. A VisibilityPortal is a box around an
// opening (a doorway, a window, a stair well) and names the two rooms it joins, or, naming none,
// joins the rooms its box overlaps. From the room the
// camera stands in, the renderer looks through the open portals in view, narrowing the picture to
// each opening, and draws an object when it overlaps a room so seen, inside that room's part of
// the picture. An object in no room is always considered, and so is everything when the camera
// stands in no room (outdoors, or a level without rooms).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class VisibilityRoom : public Component {
 public:
  VisibilityRoom() = default;
  explicit VisibilityRoom(const Vector3& size, const Vector3& center = Vec3::zero) : size(size), center(center) {}

  Vector3 size{1.0f};      // metres, in the object's space
  Vector3 center{0.0f};
  // The room's solid walls, boxes in the object's space, each a whole wall along one side (its
  // openings have portals of their own): where a neighbour's open side meets one, that side
  // leads nowhere.
  std::vector<Mesh::Bounds> walls;
  // Made by a room's builder from its outline. Where a level places rooms of its own (drawn with
  // more care, an L-shaped room in two boxes), those derived ones and their portals are set aside.
  bool derived = false;

  Mesh::Bounds worldBounds() const;
  // The walls in world space.
  void WorldWalls(std::vector<Mesh::Bounds>& out) const;

  void OnEnable() override;
  void OnDisable() override;
};

class VisibilityPortal : public Component {
 public:
  VisibilityPortal() = default;
  VisibilityPortal(const Vector3& size, VisibilityRoom* a, VisibilityRoom* b) : size(size), roomA(a), roomB(b) {}

  Vector3 size{1.0f};      // metres, in the object's space; give the opening some depth
  Vector3 center{0.0f};
  Ref<VisibilityRoom> roomA;
  Ref<VisibilityRoom> roomB;
  // A shut opening (a bricked-up arch, a trap door that is closed) hides what lies beyond.
  bool open = true;
  // The portal stands for a whole side of a room left without a wall: it leads through only where
  // no room has a wall along it (a neighbour often builds the wall between the two).
  bool side = false;
  // Made by a room's builder, like its room (see VisibilityRoom::derived).
  bool derived = false;

  Mesh::Bounds worldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
