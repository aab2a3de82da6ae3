/*
 * Sends a log line to stderr, an optional file, a bounded list of recent lines and a set of
 * listeners. Write does this under one mutex, except for the listeners, which it calls after
 * unlocking. Settings, loggers and lists sit in a single LogState, and the methods that read or
 * change it take the same mutex. Contains and Count search the recent lines, not the file.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> console;
  std::shared_ptr<spdlog::logger> file;
  std::deque<LogLine> recent;
  bool stderrEnabled = true;
  LogLevel stderrLevel = LogLevel::Info;
  // Replaced whole on every change, so a line being handed out keeps the list it started with.
  std::shared_ptr<const std::vector<std::pair<int, Log::Listener>>> listeners;
  int nextListener = 1;

  LogState() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console = std::make_shared<spdlog::logger>("fivelocks", sink);
    console->set_pattern("%^[%l]%$ %v");
    // The logger itself lets everything through. Write applies the stderr threshold, which
    // therefore does not affect the file or the recent lines.
    console->set_level(spdlog::level::trace);
  }
};

LogState& State() {
  // Built on first use, so logging also works during static initialisation, and C++ makes this
  // step thread-safe.
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Lines often carry names read from disk; a bad byte there must not spoil the log or its readers.
  std::string line = ValidUtf8(text);
  auto& s = State();
  std::shared_ptr<const std::vector<std::pair<int, Listener>>> listeners;
  LogLine kept{level, std::move(line)};
  {
    std::lock_guard lock(s.mutex);
    // The text goes in as an argument, so braces in it are not read as format fields.
    if (s.stderrEnabled && level >= s.stderrLevel) s.console->log(ToSpd(level), "{}", kept.text);
    if (s.file) s.file->log(ToSpd(level), "{}", kept.text);
    listeners = s.listeners;
    // The line is moved only when no listener will need it after the lock is released.
    if (listeners)
      s.recent.push_back(kept);
    else
      s.recent.push_back(std::move(kept));
    if (s.recent.size() > RecentCapacity) s.recent.pop_front();
  }
  // The mutex is not recursive, so a listener that logs would deadlock if it were called under the
  // lock.
  if (listeners)
    for (const auto& [id, listener] : *listeners) listener(kept);
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  auto next = s.listeners ? std::make_shared<std::vector<std::pair<int, Listener>>>(*s.listeners)
                          : std::make_shared<std::vector<std::pair<int, Listener>>>();
  const int id = s.nextListener++;
  next->emplace_back(id, std::move(listener));
  s.listeners = std::move(next);
  return id;
}

// A Write that took the old list before the swap can still call the removed listener afterwards.
void Log::RemoveListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.listeners) return;
  auto next = std::make_shared<std::vector<std::pair<int, Listener>>>(*s.listeners);
  std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
  // Null rather than an empty list, so that Write goes back to moving lines instead of copying
  // them.
  s.listeners = next->empty() ? nullptr : std::move(next);
}

void Log::SetStderrLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

void Log::SetStderrEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

bool Log::OpenFile(const std::filesystem::path& path) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  try {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // False means append, so what the file already holds is kept.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
    s.file = std::make_shared<spdlog::logger>("fivelocks-file", sink);
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    s.file->set_level(spdlog::level::trace);
    // Info lines may stay buffered until a warning, an error or CloseFile flushes them.
    s.file->flush_on(spdlog::level::warn);
    return true;
  } catch (const spdlog::spdlog_ex&) {
    // A failed open also drops a file that was open before.
    s.file.reset();
    return false;
  }
}

void Log::CloseFile() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) s.file->flush();
  s.file.reset();
}

std::vector<LogLine> Log::Recent() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return {s.recent.begin(), s.recent.end()};
}

void Log::ClearRecent() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.recent.clear();
}

// Takes no lock itself, because Count locks the same mutex.
bool Log::Contains(std::string_view text) { return Count(text) > 0; }

bool Log::Contains(LogLevel level, std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return std::any_of(s.recent.begin(), s.recent.end(),
                     [&](const LogLine& l) { return l.level == level && l.text == text; });
}

// Compares whole lines as stored after ValidUtf8. A fragment of a line does not match, and lines
// pushed out by newer ones are no longer counted.
std::size_t Log::Count(std::string_view text) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  return static_cast<std::size_t>(
      std::count_if(s.recent.begin(), s.recent.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
