#pragma once
// A house-sized test scene for the render benchmark, built in code: 30 rooms of 5 × 5 m on a
// 6 × 5 grid with doorways between them, ceilings, textured and normal-mapped floors and walls,
// 200 pieces of furniture from the committed models, 40 lights (a bulb in every room, lamps in
// some, a few flickering), rooms and portals for visibility, and the Butcher. The camera and
// the hand lamp are the player's.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace bench {

struct BenchHouse {
  engine::Camera* camera = nullptr;
  int rooms = 0, lights = 0, furniture = 0;
  // Where the walk through the house goes, eye height: along the middle row and back.
  std::vector<engine::Vector3> walk;
};

// Builds it in the active scene of the current engine.
BenchHouse BuildBenchHouse();

// Puts the camera where the walk is after `seconds` at walking pace, looking the way it goes.
void WalkTo(const BenchHouse& house, float seconds);

}  // namespace bench
