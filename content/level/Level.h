#pragma once
// Level files: read and check one (nothing is built), build a checked one into the scene being
// built, or both. The format is described in docs/levels.md.
//
// Building creates every object, then adds every component, then builds the figures, then sets
// the fields (so references between objects are set whatever their order in the file); the
// engine wakes the scene (Awake, OnEnable) after its builder returns.
#include <filesystem>
#include <memory>
#include <string>

#include "content/level/LevelPlan.h"
#include "content/level/Problems.h"

namespace content::level {

class KindRegistry;

struct LevelOptions {
  const KindRegistry* kinds = nullptr;  // the game's kinds when null
  // Where asset paths point; the project's assets folder when empty.
  std::filesystem::path assetDirectory;
};

// The project's folders (from the build), for the game and the tests.
std::filesystem::path LevelDirectory();
std::filesystem::path AssetDirectory();

// Null, with every problem found listed in `problems`, when the file cannot be used.
std::shared_ptr<const LevelPlan> ReadLevelFile(const std::filesystem::path& file, Problems& problems,
                                               const LevelOptions& options = {});
// The same for text in memory; `file` names it in messages and anchors its imports.
std::shared_ptr<const LevelPlan> ReadLevelText(const std::string& file, std::string text, Problems& problems,
                                               const LevelOptions& options = {});

struct BuildOptions {
  // Figures load their sounds from the assets folder; otherwise silent placeholders.
  bool sounds = false;
};

// Builds into the scene being built (or the active scene). False when a reference could not be
// resolved; then nothing it made is left behind.
bool BuildLevel(const LevelPlan& plan, Problems& problems, const BuildOptions& options = {});

}  // namespace content::level
