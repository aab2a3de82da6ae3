#pragma once
// Every scene this build can play, registered by name with the scene manager.
namespace content {

// Registers the test arena and the playable arena. The playable arena takes its sounds from the
// project's assets folder when it is there, else plays silent placeholders.
void RegisterScenes();

// The scene the game opens when none is named: the playable arena, until the house and its menus
// are built.
inline constexpr const char* kFirstScene = "PlayableArena";

}  // namespace content
