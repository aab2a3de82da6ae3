#pragma once
// Every scene this build can play, registered by name with the scene manager.
namespace content {

// Registers a scene for every level file in content/levels. Their figures take their sounds from
// the project's assets folder (silent placeholders for files that are not there).
void RegisterScenes();

// The scene the game opens when none is named: the playable arena, until the house and its menus
// are built.
inline constexpr const char* kFirstScene = "PlayableArena";

}  // namespace content
