/*
 * Works out where the game's data lives, creates and probes that directory, and holds one choice
 * for the whole process. Resolve reads variables through a function, so the same order applies to
 * the real environment or to one the caller supplies. Current answers the installed choice, or
 * resolves and stores one itself. No lock guards it, so Install belongs before other threads ask.
 */
#include "engine/store/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> NonEmpty(const DataDirectory::Environment& env, const char* name) {
  auto value = env(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// A static inside a function is built on first use, so it is ready even for callers that run
// during static initialisation.
std::optional<DataDirectory>& Installed() {
  static std::optional<DataDirectory> dir;
  return dir;
}

}  // namespace

std::optional<std::string> DataDirectory::ProcessEnvironment(const char* name) {
  if (const char* value = std::getenv(name)) return std::string(value);
  if (std::string_view(name) == "HOME") {
    // A process started without HOME (a service, some CI runners) still has a home.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return std::string(pw->pw_dir);
  }
  return std::nullopt;
}

std::optional<DataDirectory> DataDirectory::Resolve(const std::optional<std::string>& option, const Environment& env,
                                                    std::string* error) {
  // The option is taken as given, relative paths included; only XDG_DATA_HOME has to be absolute.
  if (option && !option->empty()) return DataDirectory(*option);
  if (auto dir = NonEmpty(env, "FIVELOCKS_DATA_DIR")) return DataDirectory(*dir);
  if (auto xdg = NonEmpty(env, "XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
    return DataDirectory(fs::path(*xdg) / "fivelocks");
  if (auto home = NonEmpty(env, "HOME")) return DataDirectory(fs::path(*home) / ".local" / "share" / "fivelocks");
  if (error)
    *error = "cannot find a data directory: set --data-dir, FIVELOCKS_DATA_DIR, XDG_DATA_HOME or HOME";
  return std::nullopt;
}

std::optional<DataDirectory> DataDirectory::Resolve(const std::optional<std::string>& option, std::string* error) {
  return Resolve(option, ProcessEnvironment, error);
}

bool DataDirectory::Create(std::string* error) const {
  std::error_code ec;
  fs::create_directories(root_, ec);
  // A directory that already exists counts as success.
  if (!ec && fs::is_directory(root_, ec)) return true;
  // Something other than a directory may hold the path without an error being set, and the message
  // needs a reason.
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  if (error) *error = "cannot create data directory '" + root_.string() + "': " + ec.message();
  return false;
}

// Creating a real file also notices a read-only mount, which permission bits would not show.
bool DataDirectory::Writable() const {
  std::string probe = (root_ / ".write-probe.XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

void DataDirectory::Install(DataDirectory dir) { Installed() = std::move(dir); }

const DataDirectory& DataDirectory::Current() {
  auto& dir = Installed();
  if (!dir) {
    // The result is kept, so later changes to the environment have no effect. Nothing is created
    // on disk here.
    dir = Resolve(std::nullopt);
    // No home at all: the working directory is the only place left.
    if (!dir) dir = DataDirectory(fs::current_path() / "fivelocks-data");
  }
  return *dir;
}

}  // namespace engine
