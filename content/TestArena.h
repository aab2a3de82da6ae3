#pragma once
// A small two-floor scene for tests and for trying out the enemy and the player: two rooms on
// the ground floor joined by a doorway with a door, a ramp up to an upper room, furniture, a
// crate, a trigger volume, spawn and patrol points, and its navigation mesh.
//
// Plan (metres; ground floor top y = 0.6, upper floor top y = 4.0):
//   RoomA     x 0..8,  z 0..8   Bed, Table, PlayerSpawn, Patrol1, Patrol2
//   RoomB     x 8..16, z 0..8   Locker, Crate, TriggerZone, EnemySpawn, Patrol3, foot of the Ramp
//   Doorway   in the wall x = 8, z 3.3..4.7, closed by ArenaDoor
//   Ramp      x 13.8..15.8, climbing from z = 2 (y 0.6) to z = 8 (y 4.0)
//   UpperRoom x 8..16, z 8..14 at y 4.0, open to the ramp's top; Patrol4
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kTestArenaScene = "TestArena";

struct TestArena {
  static constexpr float kGroundY = 0.6f;
  static constexpr float kUpperY = 4.0f;
};

// Fills `scene` with the arena.
void BuildTestArena(engine::Scene& scene);
// A bare walker ("Walker": a capsule with the first-person mover, at PlayerSpawn) for trying the
// arena without the game's player: scripts and the window can walk it around.
engine::GameObject* AddArenaWalker(engine::Scene& scene);
// Registers under kTestArenaScene the arena with its walker.
void RegisterTestArena();

}  // namespace content
