/*
 * Makes each NavDoorway found under the obstacle passable when `blocked` is false and impassable
 * when it is true.
 */
#include "game/world/ObstaclePassage.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavDoorway.h"

namespace game {

void BlockPassage(engine::GameObject& obstacle, bool blocked) {
  for (engine::NavDoorway* doorway : obstacle.GetComponentsInChildren<engine::NavDoorway>(true))
    doorway->SetPassable(!blocked);
}

}  // namespace game
