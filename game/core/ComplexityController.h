#pragma once
// The chosen difficulty level and the two unlock flags, all kept in the stored settings.
// A change of level takes effect when the next game level starts: the player and the enemy
// copy their table once, when they start.
#include <string_view>

#include "game/core/Enums.h"
#include "game/core/GameComplexity.h"
#include "game/progress/Keys.h"

namespace game {

class ComplexityController {
 public:
  // An absent level is repaired to Normal (stored as 0) on the first read; a stored value
  // other than 0 or 1 plays as Insane.
  static GameQuality Complexity();
  static void SetComplexity(GameQuality level);

  // Presence flags: setting false deletes the key.
  static bool HardUnlocked();
  static void SetHardUnlocked(bool unlocked);
  static bool InsaneUnlocked();
  static void SetInsaneUnlocked(bool unlocked);

  // The end-of-game rule: which level the next run plays at, opening the next level on the way.
  // A run that is not in the enemy's normal mode (ghost mode) opens nothing and answers Normal.
  // The caller stores the answer with SetComplexity.
  static GameQuality UnlockComplexity();

  // Both harder levels are open to a new player: the application calls this at start-up. The
  // flags are handed out once per installation; a flag deleted afterwards stays deleted.
  static void EnsureFirstStartFlags();

  static ComplexityTable TableFor(GameQuality level);
  static ComplexityTable CurrentTable() { return TableFor(Complexity()); }

  static constexpr std::string_view _complexityName = keys::Complexity;
};

}  // namespace game
