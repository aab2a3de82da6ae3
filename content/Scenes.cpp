/*
 * Registers a scene for each level name, with sounds switched on, then the showroom, but only
 * where the asset folder exists.
 */
#include "content/Scenes.h"

#include <filesystem>
#include <system_error>

#include "content/LevelScenes.h"
#include "content/Showroom.h"
#include "content/level/Level.h"

namespace content {

void RegisterScenes() {
  for (const std::string& name : LevelNames()) RegisterLevelScene(name, LevelSceneOptions{.sounds = true});
  std::error_code ec;
  // The `ec` overload answers false on an error instead of throwing.
  if (std::filesystem::is_directory(level::AssetDirectory(), ec)) RegisterShowroom(level::AssetDirectory());
}

}  // namespace content
