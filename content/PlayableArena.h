#pragma once
// The playable arena (content/levels/PlayableArena.json): the arena's house with the player with
// hands, lamp and HUD; the Butcher on his patrol; a bed, a table and a locker to hide in; the
// working door between the rooms; the lamp lying in the first room; and a fear statue's dark
// zone in the upper room. Headless, the same scene runs the scenario tests.
//
// Objects added to the house's (names are stable):
//   Player, UIController, Canvas/GameScreen (see PlayerRig.h); Butcher (see ButcherFigure.h) on
//   ButcherWalkSouth ↔ ButcherWalkNorth in the second room; BedHideIn/Out, TableHideIn/Out,
//   LockerHideIn/Out; LockerDoor; LampPickUp on the table in RoomA; FearZone (x 8.6..12,
//   z 10..13.6 in the UpperRoom) with FearStatue; ArenaScript (hands the lamp over and says what it is for).
#include "content/LevelScenes.h"

namespace content {

inline constexpr const char* kPlayableArenaScene = "PlayableArena";

// Registers the scene; without sounds its figures keep silent placeholders (tests, headless runs).
inline void RegisterPlayableArena(const LevelSceneOptions& options = {}) { RegisterLevelScene(kPlayableArenaScene, options); }

}  // namespace content
