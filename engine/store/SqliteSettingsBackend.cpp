#include "engine/store/SqliteSettingsBackend.h"

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " name TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value)";
constexpr const char* kSelectAll = "SELECT name, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (name, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (name) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM settings WHERE name = ?1";

// Why opening failed, and whether the file itself is to blame (and so is set aside) or the
// surroundings are (permissions, another process holding a lock), in which case it is left alone.
struct OpenFailure {
  std::string reason;
  bool damaged = false;
};

bool IsDamageCode(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Message(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  ~Statement() { sqlite3_finalize(stmt); }
};

// Runs a pragma or statement that answers one text row (or none) and gives that row back.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, OpenFailure& failure) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(s.stmt);
  if (rc == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(s.stmt, 0);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
  }
  if (rc == SQLITE_DONE) return std::string();
  failure.reason = Message(db);
  failure.damaged = IsDamageCode(rc) || IsDamageCode(sqlite3_extended_errcode(db));
  return std::nullopt;
}

bool CheckIntegrity(sqlite3* db, OpenFailure& failure) {
  auto result = QueryText(db, "PRAGMA quick_check", failure);
  if (!result) return false;
  if (*result != "ok") {
    failure.reason = "quick_check: " + *result;
    failure.damaged = true;
    return false;
  }
  return true;
}

bool ReadRows(sqlite3* db, std::map<std::string, StoredValue>& out, OpenFailure& failure) {
  Statement s;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &s.stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(s.stmt);
    if (rc != SQLITE_ROW) break;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1));
    if (!name || !type) continue;
    const std::string key(name, static_cast<std::size_t>(sqlite3_column_bytes(s.stmt, 0)));
    const std::string_view kind(type);
    if (kind == "int") {
      const sqlite3_int64 v = sqlite3_column_int64(s.stmt, 2);
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) continue;
      out.insert_or_assign(key, static_cast<std::int32_t>(v));
    } else if (kind == "float") {
      out.insert_or_assign(key, static_cast<float>(sqlite3_column_double(s.stmt, 2)));
    } else if (kind == "string") {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 2));
      const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(s.stmt, 2));
      out.insert_or_assign(key, text ? std::string(text, bytes) : std::string());
    }
  }
  if (rc == SQLITE_DONE) return true;
  failure.reason = Message(db);
  failure.damaged = IsDamageCode(rc) || IsDamageCode(sqlite3_extended_errcode(db));
  return false;
}

// Opens and checks one database file. On success the handle is ready for Prepare.
sqlite3* TryOpen(const fs::path& file, OpenFailure& failure) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    failure.reason = Message(db);
    failure.damaged = IsDamageCode(rc);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_extended_result_codes(db, 1);
  std::map<std::string, StoredValue> ignored;
  bool ok = CheckIntegrity(db, failure);
  if (ok) {
    auto mode = QueryText(db, "PRAGMA journal_mode = WAL", failure);
    ok = mode.has_value();
    if (ok && *mode != "wal") {
      failure.reason = "cannot switch to WAL journal (" + *mode + ")";
      ok = false;
    }
  }
  // NORMAL with WAL: a committed transaction survives the process being killed; only a power loss
  // can take back the last commits, and even then the store stays consistent.
  if (ok) ok = QueryText(db, "PRAGMA synchronous = NORMAL", failure).has_value();
  if (ok) ok = QueryText(db, kCreateTable, failure).has_value();
  if (ok && !ReadRows(db, ignored, failure)) {
    ok = false;
    // A "settings" table that exists with other columns is as good as damaged for us.
    if (failure.reason.find("no such column") != std::string::npos) failure.damaged = true;
  }
  if (!ok) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

void SetAsideWithJournal(const fs::path& file, const fs::path& aside) {
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path side = file.string() + suffix;
    if (!fs::exists(side, ec)) continue;
    // The WAL belongs with the damaged database for whoever inspects it; the shared-memory index
    // is rebuilt from it.
    if (std::string_view(suffix) == "-wal")
      fs::rename(side, aside.string() + suffix, ec);
    else
      fs::remove(side, ec);
  }
}

}  // namespace

SqliteSettingsBackend::SqliteSettingsBackend(fs::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

SqliteSettingsBackend::~SqliteSettingsBackend() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close(db_);
}

bool SqliteSettingsBackend::Prepare(std::string* error) {
  if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(db_, kErase, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) == SQLITE_OK)
    return true;
  if (error) *error = Message(db_);
  return false;
}

std::unique_ptr<SqliteSettingsBackend> SqliteSettingsBackend::Open(const fs::path& file) {
  OpenFailure failure;
  sqlite3* db = TryOpen(file, failure);
  if (!db && failure.damaged) {
    const std::string reason = failure.reason;
    const auto aside = SetAsideDamagedFile(file);
    if (aside) {
      SetAsideWithJournal(file, *aside);
      Log::Warning("Stored settings in " + file.string() + " are damaged (" + reason + "); kept as " +
                   aside->string() + ", starting with fresh settings");
      failure = {};
      db = TryOpen(file, failure);
    }
  }
  if (!db) {
    Log::Warning("Cannot open stored settings " + file.string() + ": " + failure.reason +
                 "; settings are kept in memory for this run");
    return nullptr;
  }
  std::unique_ptr<SqliteSettingsBackend> backend(new SqliteSettingsBackend(file, db));
  std::string error;
  if (!backend->Prepare(&error)) {
    Log::Warning("Cannot open stored settings " + file.string() + ": " + error +
                 "; settings are kept in memory for this run");
    return nullptr;
  }
  return backend;
}

std::optional<std::map<std::string, StoredValue>> SqliteSettingsBackend::ReadOnly(const fs::path& file,
                                                                                  std::string* error) {
  std::map<std::string, StoredValue> values;
  std::error_code ec;
  if (!fs::exists(file, ec)) return values;
  sqlite3* db = nullptr;
  OpenFailure failure;
  bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  if (!ok) failure.reason = Message(db);
  if (ok) {
    sqlite3_busy_timeout(db, 2000);
    ok = CheckIntegrity(db, failure) && ReadRows(db, values, failure);
  }
  sqlite3_close(db);
  if (!ok) {
    if (error) *error = failure.reason;
    return std::nullopt;
  }
  return values;
}

std::map<std::string, StoredValue> SqliteSettingsBackend::Load() {
  std::map<std::string, StoredValue> values;
  OpenFailure failure;
  if (!ReadRows(db_, values, failure))
    Log::Warning("Cannot read stored settings " + file_.string() + ": " + failure.reason);
  return values;
}

bool SqliteSettingsBackend::Commit(const std::map<std::string, std::optional<StoredValue>>& changes) {
  auto exec = [this](const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  if (!exec("BEGIN IMMEDIATE")) {
    Log::Warning("Cannot write stored settings: " + Message(db_));
    return false;
  }
  bool ok = true;
  for (const auto& [key, value] : changes) {
    sqlite3_stmt* stmt = value ? upsert_ : erase_;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(stmt, 3, *i);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_text(stmt, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!ok) break;
  }
  if (ok) ok = exec("COMMIT");
  if (!ok) {
    Log::Warning("Cannot write stored settings: " + Message(db_));
    exec("ROLLBACK");
  }
  return ok;
}

}  // namespace engine
