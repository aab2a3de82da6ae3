#pragma once
// Scenes built from the level files in content/levels: a file NAME.json is the scene NAME. The
// file is read again each time its scene loads, so an edited level takes effect on the next load.
#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct LevelSceneOptions {
  // Figures take their sounds and voices from the assets folder; without it they keep silent
  // placeholders of realistic lengths (tests, headless runs).
  bool sounds = false;
};

// The file of a level scene.
std::filesystem::path LevelFile(const std::string& name);
// The names of the level files there are.
std::vector<std::string> LevelNames();

// Registers the scene `name` from its file in content/levels (or from `file`). A level that
// cannot be read or built logs its problems and the scene stays empty.
void RegisterLevelScene(const std::string& name, const LevelSceneOptions& options = {});
void RegisterLevelScene(const std::string& name, const std::filesystem::path& file, const LevelSceneOptions& options = {});
// Builds the level `name` into the scene being built; false (problems logged) when it cannot.
bool BuildLevelScene(const std::string& name, const LevelSceneOptions& options = {});

// Whether `name` is a registered level scene.
bool IsLevelScene(const std::string& name);

// Reads and checks the level of a registered scene without building it; every problem goes to
// `problems` as one line each. False when the scene is no level or the file is not usable.
bool CheckLevelScene(const std::string& name, std::string& problems);

// Loads the active scene again from its level file, after checking it: a file with a mistake
// is not loaded (the problems go to the log) and the scene plays on. False then, or when the
// active scene is no level.
bool ReloadActiveLevel();

}  // namespace content
