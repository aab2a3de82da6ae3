/*
 * Saves pending settings at frame end and again at shutdown. After a failed save it stays quiet
 * until one succeeds, which arms the warning again.
 */
#include "engine/store/SettingsFlushSystem.h"

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

void SettingsFlushSystem::FrameEnd() {
  if (Prefs::Store().HasPendingChanges()) Flush();
}

void SettingsFlushSystem::Shutdown() { Flush(); }

void SettingsFlushSystem::Flush() {
  if (Prefs::Save()) {
    warned_ = false;
    return;
  }
  if (!warned_) Log::Warning("Stored settings could not be written; the changes are kept and tried again");
  warned_ = true;
}

}  // namespace engine
