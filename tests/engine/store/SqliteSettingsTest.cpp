/*
 * Checks that settings written through SettingsStore come back from an SQLite file, and that
 * changed settings are written at the right moments. The first tests write through one store,
 * close or flush it, then open the same file again and compare, so what they see has passed
 * through the disk. Others prepare the file by hand with raw SQLite calls or plain bytes, to see
 * how odd rows, damaged files and paths that cannot be created are handled and logged. The last
 * group swaps the file for a backend that counts commits, then runs engine frames to see when the
 * flush system writes. Many checks count log lines, so the log is cleared just before the step
 * under test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/SettingsFlushSystem.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::SqliteSettingsBackend;
using testing_support::TempDir;

// Hands the result of Open straight to the store. The tests that care whether Open answered null
// call it themselves instead.
std::unique_ptr<SettingsStore> OpenStore(const fs::path& file) {
  return std::make_unique<SettingsStore>(SqliteSettingsBackend::Open(file));
}

// Matches ".damaged-" anywhere in the name because more text follows it, so the full name cannot
// be known beforehand. It looks at this one directory without descending, and the order of the
// result is unspecified.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(e.path());
  return found;
}

TEST(SqliteSettings, ValuesKeepTheirTypeAcrossAReopen) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  {
    auto store = OpenStore(file);
    store->SetInt("Complexity", 2);
    store->SetFloat("MusicVolume", 0.25f);
    store->SetString("ChapterOne", "Done");
    store->SetString("ShownChaperBtn", "");
    // The explicit length 3 keeps the NUL and the "b" in the value; built from the literal alone,
    // the string would end after "a".
    store->SetString("Name\0With NUL", std::string("a\0b", 3));
    store->SetInt("Gone", 1);
    ASSERT_TRUE(store->Flush());
    // "Gone" was committed by the flush above, so this delete has to remove a stored row, not
    // merely drop a change still waiting.
    store->DeleteKey("Gone");
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int. It
    // also overwrites a row that is already stored.
    store->SetInt("Complexity", -2147483647 - 1);
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenStore(file);
  EXPECT_EQ(store->GetInt("Complexity"), -2147483647 - 1);
  EXPECT_EQ(store->GetFloat("MusicVolume"), 0.25f);
  EXPECT_EQ(store->GetString("ChapterOne"), "Done");
  EXPECT_TRUE(store->HasKey("ShownChaperBtn"));
  EXPECT_EQ(store->GetString("Name\0With NUL"), std::string("a\0b", 3));
  EXPECT_FALSE(store->HasKey("Gone"));
  // Six keys were set and "Gone" was deleted, which leaves five; setting "Complexity" twice still
  // makes one entry.
  EXPECT_EQ(store->All().size(), 5u);
}

TEST(SqliteSettings, AKeyReadAsAnotherTypeAnswersThatTypesDefault) {
  TempDir dir;
  {
    // There is no Flush in this block: the test relies on the store writing its pending changes
    // when it is destroyed at the closing brace.
    auto store = OpenStore(dir / "settings.db");
    store->SetInt("FearWardCount", 3);
    store->SetFloat("BrightnessVolume", 1.5f);
    store->SetString("MusicEnable", "OFF");
  }
  engine::Log::ClearRecent();
  auto store = OpenStore(dir / "settings.db");
  // The order of these reads matters: the warning counted below describes the first mismatched
  // read of a key. For "FearWardCount" that is GetFloat, hence "not a float", and for
  // "BrightnessVolume" it is GetInt with the default 9, hence "reads as 9".
  EXPECT_EQ(store->GetFloat("FearWardCount"), 0.0f);
  EXPECT_EQ(store->GetString("FearWardCount"), "");
  EXPECT_EQ(store->GetInt("BrightnessVolume", 9), 9);
  EXPECT_EQ(store->GetString("BrightnessVolume", "x"), "x");
  EXPECT_EQ(store->GetInt("MusicEnable"), 0);
  EXPECT_EQ(store->GetFloat("MusicEnable", 20.0f), 20.0f);
  for (const char* key : {"FearWardCount", "BrightnessVolume", "MusicEnable"}) EXPECT_TRUE(store->HasKey(key)) << key;
  // One warning per key that was read as another type, however often it is read so.
  EXPECT_EQ(engine::Log::Count("Stored setting \"FearWardCount\" holds an int, not a float; it reads as 0"), 1u);
  EXPECT_EQ(engine::Log::Count("Stored setting \"BrightnessVolume\" holds a float, not an int; it reads as 9"), 1u);
  EXPECT_EQ(engine::Log::Count("Stored setting \"MusicEnable\" holds text, not an int; it reads as 0"), 1u);
  // Storing another type under a key replaces the value and its type.
  store->SetString("FearWardCount", "many");
  // The first store is still open when the file is opened again, so the change has to be flushed
  // here for the second store to find it.
  store->Flush();
  auto reopened = OpenStore(dir / "settings.db");
  EXPECT_EQ(reopened->GetInt("FearWardCount"), 0);
  EXPECT_EQ(reopened->GetString("FearWardCount"), "many");
}

// Covers rows that are valid SQLite but do not fit the settings: a number beyond 32 bits, an
// unknown type name, a fraction under an int, and text under a number. The first two count as
// absent, while the others keep their key and read as the nearest number or 0.
TEST(SqliteSettings, RowsTheGameCannotTakeAsTheyAreAreWarnedOfOnceEach) {
  TempDir dir;
  sqlite3* db = nullptr;
  // The value column below is declared without a type, so SQLite keeps 3.7 as a real and 'many' as
  // text instead of converting them on insert.
  ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
  // Made by hand, as a player editing the file might: no check on the type column.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE settings (name TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
                         "INSERT INTO settings VALUES ('Wide', 'int', 9999999999), ('Odd', 'bool', 1),"
                         " ('Complexity', 'int', 3.7), ('DeathCount', 'int', 'many'), ('Fine', 'int', 5),"
                         " ('MusicVolume', 'float', 'loud')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // Cleared before the open, so that the total of five at the end covers both loading and reading.
  engine::Log::ClearRecent();
  auto store = OpenStore(dir / "settings.db");
  EXPECT_FALSE(store->HasKey("Wide"));
  EXPECT_FALSE(store->HasKey("Odd"));
  // The fraction is cut off, not rounded: 3.7 gives 3, where rounding would give 4.
  EXPECT_EQ(store->GetInt("Complexity"), 3);
  EXPECT_EQ(store->GetInt("DeathCount"), 0);
  EXPECT_EQ(store->GetFloat("MusicVolume"), 0.0f);
  EXPECT_EQ(store->GetInt("Fine"), 5);
  for (const char* line : {"Stored setting \"Wide\" holds 9999999999, beyond a 32-bit int; it reads as absent",
                           "Stored setting \"Odd\" has the type 'bool', which the game never stores; it reads as absent",
                           "Stored setting \"Complexity\" is an int but holds 3.7; it reads as 3",
                           "Stored setting \"DeathCount\" is an int but holds 'many'; it reads as 0",
                           "Stored setting \"MusicVolume\" is a float but holds 'loud'; it reads as 0"})
    EXPECT_EQ(engine::Log::Count(line), 1u) << line;
  EXPECT_EQ(engine::Log::Recent().size(), 5u) << "nothing about the rows that are fine";
}

// "A" and "B" are flushed first so that DeleteAll has rows in the file to remove. "C" is set
// afterwards and must survive, which fails if the clearing is applied after the later change.
// Closing the store writes both.
TEST(SqliteSettings, DeleteAllClearsTheFile) {
  TempDir dir;
  {
    auto store = OpenStore(dir / "settings.db");
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->Flush();
    store->DeleteAll();
    store->SetInt("C", 3);
  }
  auto store = OpenStore(dir / "settings.db");
  EXPECT_EQ(store->All().size(), 1u);
  EXPECT_EQ(store->GetInt("C"), 3);
}

TEST(SqliteSettings, UsesWriteAheadLogging) {
  TempDir dir;
  // Write-ahead logging is recorded in the database file itself, so the second, plain connection
  // below can ask for the mode that this backend set.
  auto backend = SqliteSettingsBackend::Open(dir / "settings.db");
  ASSERT_TRUE(backend);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "settings.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  // The text column belongs to the statement, so it is compared before this line; sqlite3_close in
  // turn refuses to close while a statement is left unfinalized.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(SqliteSettings, ADamagedStoreIsSetAsideAndAFreshOneUsed) {
  // The second case begins with the proper 16-byte SQLite signature, so a check of the signature
  // alone would let it through. The explicit lengths keep the NUL bytes inside the literals.
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"not a database", std::string(4096, 'z')},
      {"a database header with garbage pages",
       std::string("SQLite format 3\0", 16) + std::string("\x10\x00\x01\x01\x00\x40\x20\x20", 8) +
           std::string(8192, '\xAB')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the store opens it.
    std::ofstream(file, std::ios::binary) << c.content;
    engine::Log::ClearRecent();
    auto store = OpenStore(file);
    store->SetInt("After", 1);
    ASSERT_TRUE(store->Flush());
    const auto damaged = DamagedCopies(dir.path());
    // An assertion that stops the test, since damaged[0] is read right after it.
    ASSERT_EQ(damaged.size(), 1u);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(damaged[0].filename().string().rfind("settings.db.damaged-", 0), 0u);
    std::ifstream kept(damaged[0], std::ios::binary);
    // The file set aside must hold the old content byte for byte, so that nothing is lost by
    // starting afresh.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content);
    bool warned = false;
    for (const auto& line : engine::Log::Recent())
      warned |= line.level == engine::LogLevel::Warning && line.text.find("damaged") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(OpenStore(file)->GetInt("After"), 1);
  }
}

// This file is a sound database, but its table has the columns k and v where the settings table
// has name, type and value. Open must still answer a usable backend, with the old file set aside.
TEST(SqliteSettings, ATableOfAnotherShapeCountsAsDamaged) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (k TEXT, v TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  auto backend = SqliteSettingsBackend::Open(file);
  ASSERT_TRUE(backend);
  EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

TEST(SqliteSettings, AStoreThatCannotBeCreatedAnswersNullWithAWarning) {
  TempDir dir;
  std::ofstream(dir / "file") << "x";
  engine::Log::ClearRecent();
  // "file" is a regular file, so nothing can be created beneath it. This differs from damage:
  // there is no store to set aside, and no copy may appear.
  EXPECT_FALSE(SqliteSettingsBackend::Open(dir / "file" / "settings.db"));
  EXPECT_EQ(engine::Log::Recent().back().level, engine::LogLevel::Warning);
  EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST(SqliteSettings, ReadOnlyChangesNothing) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  // A missing file counts as an empty set of settings, not as an error, and reading must not
  // create it.
  EXPECT_TRUE(SqliteSettingsBackend::ReadOnly(file)->empty());
  EXPECT_FALSE(fs::exists(file));
  {
    auto store = OpenStore(file);
    store->SetString("Vibrate", "OFF");
  }
  const auto values = SqliteSettingsBackend::ReadOnly(file);
  ASSERT_TRUE(values);
  EXPECT_EQ(std::get<std::string>(values->at("Vibrate")), "OFF");

  std::ofstream(dir / "bad.db", std::ios::binary) << std::string(4096, 'q');
  std::string error;
  // An unreadable file gives no value and fills in the error text. Unlike Open, ReadOnly leaves
  // the bad file where it is.
  EXPECT_FALSE(SqliteSettingsBackend::ReadOnly(dir / "bad.db", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// Counts commits, so the tests see when the flush system writes.
class CountingBackend : public engine::SettingsBackend {
 public:
  // The store takes ownership of the backend, so the counter and the failure switch live in the
  // fixture and are reached through pointers; they must outlive the backend.
  explicit CountingBackend(int* commits, bool* fail) : commits_(commits), fail_(fail) {}
  std::map<std::string, engine::StoredValue> Load() override { return {}; }
  // A failed commit is not counted, so the counter shows successful writes and not attempts.
  bool Commit(const std::map<std::string, std::optional<engine::StoredValue>>&) override {
    if (*fail_) return false;
    ++*commits_;
    return true;
  }

 private:
  int* commits_;
  bool* fail_;
};

class SettingsFlush : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Replaces the global store before the flush system is created, so that the frames run by
    // these tests write to the counting backend.
    engine::Prefs::Install(std::make_unique<SettingsStore>(std::make_unique<CountingBackend>(&commits, &fail)));
    engine().System<engine::SettingsFlushSystem>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    // Removed last, because shutting the engine down still writes through the installed store, and
    // removed at all because its backend points at members of this fixture.
    engine::Prefs::Install(nullptr);
  }
  int commits = 0;
  bool fail = false;
};

// Two changes within one frame share a commit, idle frames add none, and deleting a key counts as
// a change just as setting one does.
TEST_F(SettingsFlush, WritesAtTheEndOfEveryFrameThatChangedSomething) {
  Frames(3);
  EXPECT_EQ(commits, 0);
  engine::Prefs::SetInt("DeathCount", 1);
  engine::Prefs::SetString("RateShown", "True");
  Frames(1);
  EXPECT_EQ(commits, 1);
  Frames(5);
  EXPECT_EQ(commits, 1);
  engine::Prefs::DeleteKey("RateShown");
  Frames(1);
  EXPECT_EQ(commits, 2);
}

// Four frames fail in a row but log a single warning, and the change stays pending. Once the
// switch is off, the next frame writes it without a new change being made.
TEST_F(SettingsFlush, AFailedWriteIsRetriedAndWarnedOnce) {
  fail = true;
  engine::Prefs::SetInt("DeathCount", 1);
  Frames(4);
  EXPECT_EQ(engine::Log::Count("Stored settings could not be written; the changes are kept and tried again"), 1u);
  EXPECT_TRUE(engine::Prefs::Store().HasPendingChanges());
  fail = false;
  Frames(1);
  EXPECT_EQ(commits, 1);
  EXPECT_FALSE(engine::Prefs::Store().HasPendingChanges());
}

TEST_F(SettingsFlush, WritesAtShutdown) {
  // A change made after the last frame, as a quit handler would make it.
  Frames(1);
  engine::Prefs::SetInt("HasPlayed", 1);
  // No frame runs after the change, so destroying the engine is what has to write it.
  engine_.reset();
  EXPECT_EQ(commits, 1);
}

}  // namespace
