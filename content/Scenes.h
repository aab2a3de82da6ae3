#pragma once
// Every scene this build can play, registered by name with the scene manager.
namespace content {

// Registers a scene for every level file in content/levels: the start scene, the menus, the
// loading screen, the game level and the arenas. Their figures take their sounds from the
// project's assets folder (silent placeholders for files that are not there).
void RegisterScenes();

// The scene the game opens when none is named: the start scene, which goes on to the main menu.
inline constexpr const char* kFirstScene = "Start";

}  // namespace content
