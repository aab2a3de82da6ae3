// A writer process killed with SIGKILL at random moments, over and over, on the same store: every
// reopen must find a healthy database holding one whole committed batch.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqliteSettingsBackend.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::SqliteSettingsBackend;

constexpr int kKeysPerBatch = 40;

// Batch n sets every key to n (as int, float and string), and holds "Odd" only when n is odd.
void WriteBatch(SettingsStore& store, int n) {
  store.SetInt("Counter", n);
  for (int k = 0; k < kKeysPerBatch; ++k) {
    const std::string suffix = std::to_string(k);
    store.SetInt("I" + suffix, n);
    store.SetFloat("F" + suffix, static_cast<float>(n));
    store.SetString("S" + suffix, std::to_string(n) + std::string(static_cast<std::size_t>(k), '.'));
  }
  if (n % 2 == 1)
    store.SetString("Odd", "");
  else
    store.DeleteKey("Odd");
}

// Runs in the forked child: commit batches forever, reporting each committed number.
[[noreturn]] void WriterLoop(const fs::path& file, int reportFd) {
  alarm(30);  // never outlive a parent that failed to kill us
  engine::Log::SetStderrEnabled(false);
  SettingsStore store(SqliteSettingsBackend::Open(file));
  for (int n = store.GetInt("Counter") + 1;; ++n) {
    WriteBatch(store, n);
    if (!store.Flush()) _exit(3);
    if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
  }
}

std::string QuickCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

// Every key must agree with "Counter": a mix would be a partial batch.
void ExpectOneWholeBatch(const SettingsStore& store) {
  const int n = store.GetInt("Counter");
  for (int k = 0; k < kKeysPerBatch; ++k) {
    const std::string suffix = std::to_string(k);
    ASSERT_EQ(store.GetInt("I" + suffix), n) << "key " << k;
    ASSERT_EQ(store.GetFloat("F" + suffix), static_cast<float>(n)) << "key " << k;
    ASSERT_EQ(store.GetString("S" + suffix), std::to_string(n) + std::string(static_cast<std::size_t>(k), '.'));
  }
  EXPECT_EQ(store.HasKey("Odd"), n % 2 == 1);
}

TEST(SettingsKill, AKilledWriterLeavesOneCommittedBatch) {
  testing_support::TempDir dir;
  const fs::path file = dir / "settings.db";
  std::mt19937 random(20261223);
  int lastReported = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriterLoop(file, fds[1]);
    }
    close(fds[1]);
    // Let it commit at least once, then kill it a random while later (somewhere inside a batch,
    // a commit or the pause between them).
    int n = 0;
    ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
    lastReported = n;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";
    while (read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) lastReported = n;
    close(fds[0]);

    ASSERT_EQ(QuickCheck(file), "ok");
    SettingsStore store(SqliteSettingsBackend::Open(file));
    const int stored = store.GetInt("Counter");
    // Whatever was reported committed is there; at most the batch being committed when the
    // kill came is there as well.
    EXPECT_GE(stored, lastReported);
    EXPECT_LE(stored, lastReported + 1);
    ExpectOneWholeBatch(store);
  }
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
}

}  // namespace
