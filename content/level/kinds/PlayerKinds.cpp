// Kinds for the player and what surrounds the player.
#include "content/TestArena.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"

namespace content::level::kinds {

namespace {
struct NoFields {};
}  // namespace

void RegisterPlayerKinds(KindRegistry& kinds) {
  kinds.Figure<NoFields>("ArenaWalker",
                         "A bare walker for trying a level without the game: a capsule with the first-person mover "
                         "(origin at its feet), a camera with a hand lamp, and touch controls.")
      .Children({"ArenaCamera", "ArenaCamera/ArenaLamp"})
      .Build([](engine::GameObject& go, const NoFields&, BuildContext&) { MakeArenaWalker(go); });
}

}  // namespace content::level::kinds
