#pragma once
// Tells the automation driver's state dump what the game knows of the player, the enemy and the
// screens.
namespace app {

void RegisterGameStateProviders();

}  // namespace app
