#include "engine/store/SqliteSettingsBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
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

// The value column as SQLite holds it, for messages: 3.7, 'abc', NULL.
std::string StoredText(sqlite3_stmt* s, int column) {
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT: {
      std::ostringstream out;
      out << sqlite3_column_double(s, column);
      return out.str();
    }
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
      const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(s, column));
      return std::string("'").append(text ? std::string_view(text, bytes) : std::string_view()).append("'");
    }
  }
}

void WarnRow(const std::string& key, const std::string& what) {
  std::string line = "Stored setting \"";
  line.append(key).append("\" ").append(what);
  Log::Warning(line);
}

// Every row into `out`. With `warn`, a row the game cannot take as it is says so (once, here: the
// store is read once a run): an int beyond 32 bits or a type we never store reads as absent; a
// value SQLite holds in another class than its row's type reads as SQLite converts it.
bool ReadRows(sqlite3* db, std::map<std::string, StoredValue>& out, OpenFailure& failure, bool warn) {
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
    const int held = sqlite3_column_type(s.stmt, 2);
    if (kind == "int") {
      const sqlite3_int64 v = sqlite3_column_int64(s.stmt, 2);
      if (held == SQLITE_INTEGER &&
          (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())) {
        if (warn) WarnRow(key, "holds " + std::to_string(v) + ", beyond a 32-bit int; it reads as absent");
        continue;
      }
      const auto value = static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
          v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
      if (warn && held != SQLITE_INTEGER)
        WarnRow(key, "is an int but holds " + StoredText(s.stmt, 2) + "; it reads as " + std::to_string(value));
      out.insert_or_assign(key, value);
    } else if (kind == "float") {
      const auto value = static_cast<float>(sqlite3_column_double(s.stmt, 2));
      if (warn && held != SQLITE_FLOAT && held != SQLITE_INTEGER) {
        std::ostringstream shown;
        shown << value;
        WarnRow(key, "is a float but holds " + StoredText(s.stmt, 2) + "; it reads as " + shown.str());
      }
      out.insert_or_assign(key, value);
    } else if (kind == "string") {
      if (warn && held != SQLITE_TEXT)
        WarnRow(key, "is text but holds " + StoredText(s.stmt, 2) + "; it reads as SQLite's text of it");
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 2));
      const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(s.stmt, 2));
      out.insert_or_assign(key, text ? std::string(text, bytes) : std::string());
    } else if (warn) {
      WarnRow(key, "has the type '" + std::string(kind) + "', which the game never stores; it reads as absent");
    }
  }
  if (rc == SQLITE_DONE) return true;
  failure.reason = Message(db);
  failure.damaged = IsDamageCode(rc) || IsDamageCode(sqlite3_extended_errcode(db));
  return false;
}

// A named pipe, a directory or a device where a store file belongs: opening it could block
// forever (a pipe) or read something that was never ours. Answers why, or nothing when the path
// is absent or a regular file (or a link to one).
std::optional<std::string> NotARegularFile(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) return std::nullopt;
  if (status.type() == fs::file_type::none) return "cannot look at it: " + ec.message();
  switch (status.type()) {
    case fs::file_type::directory: return std::string("it is a directory, not a file");
    case fs::file_type::fifo: return std::string("it is a named pipe, not a file");
    case fs::file_type::socket: return std::string("it is a socket, not a file");
    case fs::file_type::block:
    case fs::file_type::character: return std::string("it is a device, not a file");
    default: return std::string("it is not a regular file");
  }
}

// The store and its journal files, any of which SQLite would open.
std::optional<std::string> RefusedStoreFile(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path path = file.string() + suffix;
    if (auto why = NotARegularFile(path)) return path.filename().string() + ": " + *why;
  }
  return std::nullopt;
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
  if (ok && !ReadRows(db, ignored, failure, false)) {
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

// A path as a file: URI's path, with the characters a URI gives meaning to escaped.
std::string EscapedUri(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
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
  if (const auto why = RefusedStoreFile(file)) {
    Log::Warning("Refused the stored settings " + file.string() + " (" + *why +
                 "); settings are kept in memory for this run");
    return nullptr;
  }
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
  if (!fs::exists(file, ec) && !fs::is_symlink(file, ec)) return values;
  if (const auto why = RefusedStoreFile(file)) {
    if (error) *error = "refused: " + *why;
    return std::nullopt;
  }
  // A store in WAL mode needs its shared-memory file to be read; in a directory we cannot write,
  // where that file cannot be made, it is read as a file nobody changes.
  const std::string plain = file.string();
  const std::string immutable = "file:" + EscapedUri(plain) + "?immutable=1";
  OpenFailure failure;
  bool ok = false;
  for (const std::string* name : {&plain, &immutable}) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READONLY | (name == &immutable ? SQLITE_OPEN_URI : 0);
    ok = sqlite3_open_v2(name->c_str(), &db, flags, nullptr) == SQLITE_OK;
    failure = {};
    if (!ok) failure.reason = Message(db);
    if (ok) {
      sqlite3_busy_timeout(db, 2000);
      values.clear();
      ok = CheckIntegrity(db, failure) && ReadRows(db, values, failure, true);
    }
    sqlite3_close(db);
    if (ok || failure.damaged) break;
  }
  if (!ok) {
    if (error) *error = failure.reason;
    return std::nullopt;
  }
  return values;
}

std::map<std::string, StoredValue> SqliteSettingsBackend::Load() {
  std::map<std::string, StoredValue> values;
  OpenFailure failure;
  if (!ReadRows(db_, values, failure, true))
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
