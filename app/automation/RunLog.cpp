/*
 * Collects log texts in a set, first from the recent lines and then through a listener, and
 * searches them by substring.
 */
#include "app/automation/RunLog.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace automation {

RunLog::RunLog() {
  for (engine::LogLine& line : engine::Log::Recent()) texts_.insert(std::move(line.text));
  listener_ = engine::Log::AddListener([this](const engine::LogLine& line) {
    std::lock_guard lock(mutex_);
    texts_.insert(line.text);
  });
}

// The listener captures this, so it must go before the mutex and the set do.
RunLog::~RunLog() { engine::Log::RemoveListener(listener_); }

bool RunLog::Contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return std::any_of(texts_.begin(), texts_.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace automation
