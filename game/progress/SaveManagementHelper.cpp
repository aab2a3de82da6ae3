/*
 * Rewrites chapter progress by deleting or adding keys in the settings store. SetProgress deletes
 * nothing, so a caller that wants exactly the chapters before a given one must call ClearSave
 * first.
 */
#include "game/progress/SaveManagementHelper.h"

#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

void SaveManagementHelper::ClearSave() {
  for (std::string_view chapter : keys::ChapterKeys) Prefs::DeleteKey(chapter);
  Prefs::DeleteKey(keys::ShownChaperBtn);
}

void SaveManagementHelper::SetProgress(ChapterNumber chapter) {
  int completed = 0;
  switch (chapter) {
    case ChapterNumber::Two: completed = 1; break;
    case ChapterNumber::Three: completed = 2; break;
    case ChapterNumber::Fourth: completed = 3; break;
    case ChapterNumber::Five: completed = 4; break;
    case ChapterNumber::One:
    case ChapterNumber::Continue:
    case ChapterNumber::Ghost: return;
  }
  if (completed == 0) return;  // a number outside the enumeration
  // Fourth gives 3 and fills entries 0 to 2, so ChapterKeys has to stay in story order.
  for (int i = 0; i < completed; ++i) Prefs::SetString(keys::ChapterKeys[i], keys::ChapterDone);
  Prefs::SetString(keys::ShownChaperBtn, "");
}

void SaveManagementHelper::SetPermanentVariable(std::string_view key) { Prefs::SetString(key, ""); }

}  // namespace game
