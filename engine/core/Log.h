#pragma once
// Log lines of three levels. Every line goes to standard error (unless switched off), to the
// log file once one is opened, and into a ring of recent lines that tests and the state dump read.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lowest level that reaches standard error (Info by default). Memory and file get every line.
  static void SetStderrLevel(LogLevel level);
  static void SetStderrEnabled(bool enabled);
  // Appends to the file (created with its directories). Returns false when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();

  // The most recent lines, oldest first (at most RecentCapacity).
  static std::vector<LogLine> Recent();
  static constexpr std::size_t RecentCapacity = 1000;
  static void ClearRecent();
  // True when a recent line of that level has exactly this text.
  static bool Contains(std::string_view text);
  static bool Contains(LogLevel level, std::string_view text);
  static std::size_t Count(std::string_view text);

  // Hands every line written from now on to `listener` too (after it is kept, outside the log's
  // lock, so a listener may log), until RemoveListener with the answered id. For whoever must see
  // a whole run, beyond the recent ring.
  using Listener = std::function<void(const LogLine&)>;
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace engine
