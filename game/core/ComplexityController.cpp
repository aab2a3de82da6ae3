/*
 * Translates between difficulty levels and stored settings, and picks the table of numbers for a
 * level. Unlocks are judged by whether a key exists, not by its value.
 */
#include "game/core/ComplexityController.h"

#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"

namespace game {

using engine::Prefs;

GameQuality ComplexityController::Complexity() {
  if (!Prefs::HasKey(_complexityName)) {
    Prefs::SetInt(_complexityName, 0);
    return GameQuality::Normal;
  }
  switch (Prefs::GetInt(_complexityName)) {
    case 0: return GameQuality::Normal;
    case 1: return GameQuality::Hard;
    default: return GameQuality::Insane;
  }
}

// The enum is stored as its number, so its values must agree with the cases in Complexity.
void ComplexityController::SetComplexity(GameQuality level) { Prefs::SetInt(_complexityName, static_cast<int>(level)); }

bool ComplexityController::HardUnlocked() { return Prefs::HasKey(keys::HardUnlocked); }

void ComplexityController::SetHardUnlocked(bool unlocked) {
  if (unlocked)
    Prefs::SetInt(keys::HardUnlocked, 1);
  else
    Prefs::DeleteKey(keys::HardUnlocked);
}

bool ComplexityController::InsaneUnlocked() { return Prefs::HasKey(keys::InsaneUnlocked); }

void ComplexityController::SetInsaneUnlocked(bool unlocked) {
  if (unlocked)
    Prefs::SetInt(keys::InsaneUnlocked, 1);
  else
    Prefs::DeleteKey(keys::InsaneUnlocked);
}

GameQuality ComplexityController::UnlockComplexity() {
  // Without the mode holder there is no way to tell a normal run from a ghost run; opening a
  // level on a guess would be the worse mistake.
  const EnemyBehaviourController* mode = EnemyBehaviourController::instance();
  // A mode other than Normal also leaves both flags untouched.
  if (!mode || mode->CurrentState() != ButcherBehaviourEnum::Normal) return GameQuality::Normal;

  const bool hard = HardUnlocked();
  const bool insane = InsaneUnlocked();
  // Opens at most one level per call: with none open it opens and answers Hard, with only Hard
  // open it does so for Insane. Both open, or Insane alone, changes nothing and answers Normal.
  if (!hard && !insane) {
    SetHardUnlocked(true);
    return GameQuality::Hard;
  }
  if (hard && !insane) {
    SetInsaneUnlocked(true);
    return GameQuality::Insane;
  }
  return GameQuality::Normal;
}

void ComplexityController::EnsureFirstStartFlags() {
  if (Prefs::HasKey(keys::FirstStartLevelsUnlocked)) return;
  SetHardUnlocked(true);
  SetInsaneUnlocked(true);
  // Written after both flags, so a start cut short before this point hands them out again next
  // time. Only the key's presence is tested.
  Prefs::SetString(keys::FirstStartLevelsUnlocked, "");
}

ComplexityTable ComplexityController::TableFor(GameQuality level) {
  switch (level) {
    case GameQuality::Normal: return TableOf<NormalGameComplexity>();
    case GameQuality::Hard: return TableOf<HardGameComplexity>();
    case GameQuality::Insane: return TableOf<InsameGameComplexity>();
  }
  // Reached by a value outside the three levels, which then plays with the Normal table.
  return TableOf<NormalGameComplexity>();
}

}  // namespace game
