#pragma once
// A script of random input made from a seed, for robustness runs: the stick held this way and
// that (walking and sprinting), the look pad dragged, taps anywhere on the screen, pauses, and
// teleports to named places and next to the enemy. Only commands that cannot fail are used, so
// the script plays to its end whatever the game does; the same seed always gives the same script.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace automation {

struct RandomScriptOptions {
  std::uint32_t seed = 1;
  // How long the script's lines take together, seconds at the script's step.
  double seconds = 120.0;
  // Objects to teleport to; none: no such teleports.
  std::vector<std::string> places;
  // An object to teleport next to (a metre or two away, on the floor's level); empty: none.
  std::string enemy;
  // Taps fall within this rectangle of the top canvas's reference units.
  engine::Vector2 tapArea{1920.0f, 1080.0f};
};

std::string RandomScript(const RandomScriptOptions& options);

}  // namespace automation
