#pragma once
// The test arena made playable: the player with hands, lamp and HUD; the Butcher on his patrol;
// a bed, a table and a locker to hide in; the working door between the rooms; the lamp lying in
// the first room; and a fear statue's dark zone in the upper room. Headless, the same scene runs
// the scenario tests.
//
// Objects added to the test arena's (names are stable):
//   Player, UIController, Canvas/GameScreen (see PlayerRig.h); Butcher (see ButcherFigure.h) on
//   ButcherWalkSouth ↔ ButcherWalkNorth in the second room; BedHideIn/Out, TableHideIn/Out, LockerHideIn/Out; LockerDoor;
//   LampPickUp on the table in RoomA; FearZone (x 8.6..12, z 10..13.6 in the UpperRoom) with
//   FearStatue; ArenaScript (hands the lamp over when it is taken and says what it is for).
#include <filesystem>
#include <optional>

#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kPlayableArenaScene = "PlayableArena";

struct PlayableArenaOptions {
  // Where the sounds and voices are; silent placeholders without it (tests, headless runs).
  std::optional<std::filesystem::path> assetDirectory;
  // Time runs from the first frame (no loading screen in front of the arena).
  bool freezeOnStart = false;
};

void BuildPlayableArena(engine::Scene& scene, const PlayableArenaOptions& options = {});
void RegisterPlayableArena(const PlayableArenaOptions& options = {});

}  // namespace content
