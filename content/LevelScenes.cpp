/*
 * Keeps a table of level scenes by name and hands the scene manager a builder for each, which
 * reads the level file anew at every load. Checking and reloading look the scene up in the same
 * table, so a scene has to be registered before either works.
 */
#include "content/LevelScenes.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <system_error>

#include "content/level/Level.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace content {

namespace {

struct LevelScene {
  std::filesystem::path file;
  LevelSceneOptions options;
};

// Each registered level scene, for checking and rebuilding it.
std::map<std::string, LevelScene>& Registered() {
  static std::map<std::string, LevelScene> scenes;
  return scenes;
}

// Reading and building add to one problem list, which is logged under the level's name on failure.
// When the file gives no plan, the build is not tried.
bool Build(const std::string& name, const std::filesystem::path& file, const LevelSceneOptions& options) {
  level::Problems problems;
  level::BuildOptions build;
  build.sounds = options.sounds;
  const auto plan = level::ReadLevelFile(file, problems);
  if (plan && level::BuildLevel(*plan, problems, build)) return true;
  engine::Log::Error("Level \"" + name + "\" cannot be loaded:");
  for (const level::Problem& p : problems.list()) engine::Log::Error("  " + p.ToString());
  return false;
}

}  // namespace

std::filesystem::path LevelFile(const std::string& name) { return level::LevelDirectory() / (name + ".json"); }

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  std::error_code ec;
  // With an error_code a directory that cannot be opened gives an empty list instead of an
  // exception. Directory order is unspecified, hence the sort below.
  for (const auto& entry : std::filesystem::directory_iterator(level::LevelDirectory(), ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool BuildLevelScene(const std::string& name, const LevelSceneOptions& options) {
  return Build(name, LevelFile(name), options);
}

void RegisterLevelScene(const std::string& name, const LevelSceneOptions& options) {
  RegisterLevelScene(name, LevelFile(name), options);
}

void RegisterLevelScene(const std::string& name, const std::filesystem::path& file, const LevelSceneOptions& options) {
  // Registering a name again replaces its file and options here.
  Registered()[name] = LevelScene{file, options};
  // The builder runs at load time, after this call has returned, so it captures copies rather than
  // references.
  engine::SceneManager::Register(name, [name, file, options](engine::Scene&) { Build(name, file, options); });
}

bool IsLevelScene(const std::string& name) { return Registered().count(name) > 0; }

bool CheckLevelScene(const std::string& name, std::string& out) {
  if (!Registered().count(name)) {
    out = "\"" + name + "\" is not a level scene\n";
    return false;
  }
  level::Problems problems;
  const auto plan = level::ReadLevelFile(Registered()[name].file, problems);
  out = problems.ToString();
  return plan != nullptr;
}

bool ReloadActiveLevel() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (!active || !Registered().count(active->name())) return false;
  const std::string name = active->name();
  std::string problems;
  if (!CheckLevelScene(name, problems)) {
    engine::Log::Error("Level \"" + name + "\" not reloaded; its file has mistakes:");
    // The problems come as one text; splitting it gives each its own indented log line.
    std::istringstream lines(problems);
    for (std::string line; std::getline(lines, line);) engine::Log::Error("  " + line);
    return false;
  }
  engine::Log::Info("Reloading level \"" + name + "\"");
  engine::SceneManager::LoadScene(name);
  return true;
}

}  // namespace content
