#pragma once
// The stored settings on disk: one SQLite database ("settings.db" in the data directory) in WAL
// mode, with one table keyed by name that holds each value with its type. Every Commit is one
// transaction, so a process killed at any moment leaves the store at one of its committed states.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteSettingsBackend final : public SettingsBackend {
 public:
  // Opens the store, creating it when absent. A store that is damaged (not a database, fails
  // PRAGMA quick_check, or has a table of another shape) is renamed to
  // "settings.db.damaged-<timestamp>" with a warning, and a fresh one is used. Answers null, with
  // a warning, when not even a fresh store can be opened (the caller then keeps settings in memory).
  static std::unique_ptr<SqliteSettingsBackend> Open(const std::filesystem::path& file);

  // Reads every stored setting without changing anything on disk (for `fivelocks data`). An
  // absent store reads as empty; a damaged or unreadable one answers nothing with `error` set.
  static std::optional<std::map<std::string, StoredValue>> ReadOnly(const std::filesystem::path& file,
                                                                    std::string* error = nullptr);

  ~SqliteSettingsBackend() override;
  SqliteSettingsBackend(const SqliteSettingsBackend&) = delete;
  SqliteSettingsBackend& operator=(const SqliteSettingsBackend&) = delete;

  std::map<std::string, StoredValue> Load() override;
  bool Commit(const std::map<std::string, std::optional<StoredValue>>& changes) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  SqliteSettingsBackend(std::filesystem::path file, sqlite3* db);
  bool Prepare(std::string* error);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
};

}  // namespace engine
