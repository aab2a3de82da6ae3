/*
 * Checks the file layer under the saved records, in real temporary directories. An atomic write
 * must leave either the old content or the new under the target's name and no temporary file
 * beside it; damaged files are moved out of the way, and leftovers of killed writes are cleared by
 * name and age. Above that, ReadRecordFile tells apart the ways a read can fail, and
 * IsSafeRecordName decides which names may become file names.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/RecordFile.h"
#include "tests/engine/store/ReferenceRecords.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sorted because a directory is listed in no fixed order. Names with a leading dot are listed too,
// so a forgotten temporary file would show up.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A view, not a copy: the text must outlive the span, as the string literals passed here do.
std::span<const std::uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(AtomicFile, ReplacesTheTargetAndLeavesNothingElse) {
  TempDir dir;
  const fs::path target = dir / "Main.dat";
  ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("first")));
  ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("second, longer")));
  // Shorter than what it replaces, so writing over the old bytes in place would leave a tail
  // behind.
  ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("3")));
  EXPECT_EQ(Slurp(target), "3");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Main.dat"});
}

// RLIMIT_FSIZE makes write() fail the way a full disk does, even for root.
class FileSizeLimit {
 public:
  // Going over the limit raises SIGXFSZ, which would end the process, so it is ignored before the
  // limit drops; write() then fails with EFBIG. The hard limit is left alone, which lets the
  // destructor raise the soft one again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  sighandler_t previous_ = nullptr;
};

TEST(AtomicFile, AFailedWriteKeepsTheOldFileAndSaysSo) {
  TempDir dir;
  const fs::path target = dir / "Krampus.dat";
  ASSERT_TRUE(engine::WriteFileAtomically(target, Bytes("old content")));
  engine::Log::ClearRecent();
  {
    // The limit holds for the whole process, so the block covers the one write and ends before the
    // results are looked at.
    FileSizeLimit limit(4);
    EXPECT_FALSE(engine::WriteFileAtomically(target, Bytes("new content that does not fit")));
  }
  EXPECT_EQ(Slurp(target), "old content");
  EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"Krampus.dat"});
  ASSERT_FALSE(engine::Log::Recent().empty());
  EXPECT_EQ(engine::Log::Recent().back().level, engine::LogLevel::Warning);
  EXPECT_NE(engine::Log::Recent().back().text.find(target.string()), std::string::npos);

  // A directory that does not exist: nothing can be written, nothing is created.
  EXPECT_FALSE(engine::WriteFileAtomically(dir / "missing" / "x.dat", Bytes("x")));
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(AtomicFile, DamagedFilesAreSetAsideUnderDistinctNames) {
  TempDir dir;
  const fs::path file = dir / "Scrooge.dat";
  std::vector<fs::path> asides;
  for (int i = 0; i < 3; ++i) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // it is moved. The file has to be made again in each round because the move takes it away.
    std::ofstream(file) << "junk " << i;
    const auto aside = engine::SetAsideDamagedFile(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename().string().rfind("Scrooge.dat.damaged-", 0), 0u);
    EXPECT_EQ(Slurp(*aside), "junk " + std::to_string(i));
    asides.push_back(*aside);
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(Names(dir.path()).size(), 3u);
  EXPECT_FALSE(engine::SetAsideDamagedFile(dir / "absent.dat"));
}

TEST(AtomicFile, OnlyOurOwnTemporaryFilesThatNobodyIsWritingAreRemoved) {
  TempDir dir;
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  const auto make = [&](const char* name, bool aged) {
    std::ofstream(dir / name) << "x";
    // Set after the stream has closed, since a later write would make the file look new again.
    if (aged) fs::last_write_time(dir / name, old);
  };
  make(".Main.dat.Ab3dE9", true);    // left by a killed write
  make(".Main.dat.Zz0zz0", false);   // a write going on now
  make("Main.dat", true);             // the record itself
  make(".Main.dat.toolong1", true);  // not the six characters mkstemp adds
  // Six characters, but mkstemp adds letters and digits, not a dash or an underscore.
  make(".Main.dat.ab-d_f", true);
  make("Main.dat.Ab3dE9", true);     // no leading dot
  fs::create_directories(dir / ".Other.dat.Ab3dE9");
  EXPECT_EQ(engine::RemoveStaleTemporaryFiles(dir.path()), 1u);
  EXPECT_FALSE(fs::exists(dir / ".Main.dat.Ab3dE9"));
  for (const char* kept : {".Main.dat.Zz0zz0", "Main.dat", ".Main.dat.toolong1", ".Main.dat.ab-d_f", "Main.dat.Ab3dE9",
                           ".Other.dat.Ab3dE9"})
    EXPECT_TRUE(fs::exists(dir / kept)) << kept;
  EXPECT_EQ(engine::RemoveStaleTemporaryFiles(dir / "absent"), 0u);
}

TEST(RecordFile, ReadTellsMissingDamagedUnreadableAndGoodApart) {
  TempDir dir;
  const auto record = store_tests::Achievement("Legend", 2.0, 10.0, false);
  EXPECT_EQ(engine::ReadRecordFile(dir / "Legend.dat").status, engine::RecordStatus::Missing);
  ASSERT_TRUE(engine::WriteRecordFile(dir / "Legend.dat", record));
  const auto good = engine::ReadRecordFile(dir / "Legend.dat");
  ASSERT_EQ(good.status, engine::RecordStatus::Ok);
  EXPECT_EQ(good.document.root, record);

  std::ofstream(dir / "Bad.dat") << "not a record";
  fs::create_directory(dir / "Folder.dat");
  EXPECT_EQ(engine::ReadRecordFile(dir / "Bad.dat").status, engine::RecordStatus::Damaged);
  const auto folder = engine::ReadRecordFile(dir / "Folder.dat");
  EXPECT_EQ(folder.status, engine::RecordStatus::Unreadable) << "never read, so not known to be damaged";
  EXPECT_EQ(folder.error, "not a regular file");
  // Reading changes nothing on disk.
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"Bad.dat", "Folder.dat", "Legend.dat"}));
}

TEST(RecordFile, NamesThatWouldLeaveTheDirectoryAreUnsafe) {
  for (std::string_view bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "..\\x"})
    EXPECT_FALSE(engine::IsSafeRecordName(bad)) << bad;
  // The length is given because a plain literal would end at the zero byte and be tested as "a".
  EXPECT_FALSE(engine::IsSafeRecordName(std::string_view("a\0b", 3)));
  // Three dots are an ordinary name; one or two have a meaning in a path.
  for (std::string_view good : {"DuckAndCover", "Main", "...", ".hidden", "Книга", "a b"})
    EXPECT_TRUE(engine::IsSafeRecordName(good)) << good;
}

}  // namespace
