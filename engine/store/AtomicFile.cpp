/*
 * Replaces small files through a synced temporary and a rename, reads them whole, and renames
 * damaged ones out of the way. WriteFileAtomically makes the temporary names that IsTemporaryName
 * recognises, so the two patterns must change together. Failed writes and renames are logged here
 * and reported through the return value.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string Reason(int err) { return std::strerror(err); }

// write may take only part of the data, so the loop goes on from where it stopped: if 4096 of
// 10000 bytes went out, the next call offers the remaining 5904. `err` is set only on failure.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& err) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; without it a power loss can bring the old name back.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened by now, so a directory that cannot be opened does not turn the
  // write into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const fs::path& target, std::span<const std::uint8_t> bytes) {
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // "save.db" becomes ".save.db.XXXXXX", and mkstemp replaces the X's in place. It sits beside the
  // target because a rename cannot cross file systems.
  std::string temp = (dir / target.filename().string().insert(0, 1, '.').append(".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Log::Warning("Could not write " + target.string() + ": " + Reason(errno));
    return false;
  }
  int err = 0;
  bool ok = WriteAll(fd, bytes, err);
  // The data must be on disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (ok && ::fsync(fd) != 0) {
    err = errno;
    ok = false;
  }
  // Closes the descriptor in every case, but keeps the first error as the reason to log.
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Warning("Could not write " + target.string() + ": " + Reason(err));
    return false;
  }
  SyncDirectory(dir);
  return true;
}

namespace {

// ".NAME.XXXXXX": a dot, a name, a dot, and the six letters or digits mkstemp puts in.
bool IsTemporaryName(const std::string& name) {
  constexpr std::size_t kSuffix = 6;
  if (name.size() < 1 + 1 + 1 + kSuffix || name.front() != '.') return false;
  // In ".save.db.Ab12Cd", 15 characters long, this is index 8, the dot before the suffix.
  const std::size_t dot = name.size() - kSuffix - 1;
  if (name[dot] != '.') return false;
  for (std::size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

}  // namespace

std::size_t RemoveStaleTemporaryFiles(const fs::path& dir, std::chrono::seconds minAge) {
  std::size_t removed = 0;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  // A directory that cannot be opened gives an empty loop, and the answer is 0.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    std::error_code entryError;
    if (!IsTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(entryError)) continue;
    const auto written = entry.last_write_time(entryError);
    if (entryError || now - written < minAge) continue;
    if (fs::remove(entry.path(), entryError)) ++removed;
  }
  return removed;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  char buffer[4096];
  // The last short block makes read fail but still counts: 5000 bytes arrive as 4096 and then 904,
  // and the next attempt gets nothing and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::string DamagedTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::optional<fs::path> SetAsideDamagedFile(const fs::path& file) {
  const std::string base = file.string() + ".damaged-" + DamagedTimestamp();
  fs::path aside = base;
  std::error_code ec;
  // Looks for a free name first, because rename would replace an earlier set-aside file. A second
  // one within the same second gets "-2", the next "-3".
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Warning("Could not set aside damaged file " + file.string() + ": " + ec.message());
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
