#pragma once
// Edits of the chapter-progress keys made from the main menu.
#include <string_view>

#include "game/core/Enums.h"

namespace game {

class SaveManagementHelper {
 public:
  // Forgets the chapters completed and the death screen's chapter buttons. The "Reached" keys
  // and "ContinueQuality" stay: they record what the player has achieved at each level.
  static void ClearSave();
  // Starting at `chapter` marks every chapter before it as completed and offers the chapter
  // buttons. One, Continue and Ghost change nothing.
  static void SetProgress(ChapterNumber chapter);
  // A presence flag that nothing clears.
  static void SetPermanentVariable(std::string_view key);
};

}  // namespace game
