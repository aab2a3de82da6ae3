#pragma once
// Boards, fire, acid and glass stand in doorways and corridors. The floor an obstacle covers is
// marked by a NavDoorway among its children: closed to the enemy's paths while the obstacle
// stands, open again once it is cleared (and a destroyed obstacle's doorway, switched off with
// it, holds nobody back either).
namespace engine {
class GameObject;
}

namespace game {

void BlockPassage(engine::GameObject& obstacle, bool blocked);

}  // namespace game
