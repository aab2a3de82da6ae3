#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

std::mutex& LauncherMutex() {
  static std::mutex m;
  return m;
}
Application::UrlLauncher& CustomLauncher() {
  static Application::UrlLauncher launcher;
  return launcher;
}

// Started straight from an argument vector: the address is one argument and is never seen by
// a shell, whatever characters it holds.
bool LaunchWithXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("Could not start xdg-open to open a web address.");
    return false;
  }
  // Reap the child off the main thread: xdg-open may wait for the browser it starts.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

void Application::Quit() {
  if (Engine* engine = Engine::CurrentOrNull()) engine->RequestQuit();
}

bool Application::IsOpenableUrl(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (!StartsWithNoCase(url, scheme)) return false;
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7f) return false;  // controls and spaces never belong in an address
  }
  const std::string_view rest = url.substr(scheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  return hostEnd != 0 && !rest.empty();
}

bool Application::OpenURL(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Refused to open a web address that is not https.");
    return false;
  }
  const std::string address(url);
  UrlLauncher launcher;
  {
    std::lock_guard lock(LauncherMutex());
    launcher = CustomLauncher();
  }
  return launcher ? launcher(address) : LaunchWithXdgOpen(address);
}

void Application::SetUrlLauncher(UrlLauncher launcher) {
  std::lock_guard lock(LauncherMutex());
  CustomLauncher() = std::move(launcher);
}

}  // namespace engine
