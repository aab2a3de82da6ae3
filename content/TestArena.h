#pragma once
// The test arena (content/levels/TestArena.json): the arena's house (ArenaHouse.json: two rooms
// on the ground floor joined by a doorway with a door, a ramp up to an upper room, furniture, a
// crate, a trigger volume, spawn and patrol points, and its navigation mesh) with a bare walker.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kTestArenaScene = "TestArena";
// The house alone, for scenes that put their own figures into it.
inline constexpr const char* kArenaHouseLevel = "ArenaHouse";

// Heights of the house's two floors, as its file writes them.
struct TestArena {
  static constexpr float kGroundY = 0.6f;
  static constexpr float kUpperY = 4.0f;
};

// Fills the scene being built with the arena's house (no walker).
void BuildTestArena(engine::Scene& scene);
// Makes `walker` a bare walker (a capsule with the first-person mover, a camera with a hand lamp,
// touch controls) for trying the arena without the game's player: scripts and the window can
// walk it around.
void MakeArenaWalker(engine::GameObject& walker);
// Registers under kTestArenaScene the arena with its walker.
void RegisterTestArena();

}  // namespace content
