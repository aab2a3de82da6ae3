#include "content/Scenes.h"

#include "content/LevelScenes.h"
#include "content/PlayableArena.h"
#include "content/Showroom.h"

namespace content {

void RegisterScenes() {
  for (const std::string& name : LevelNames()) RegisterLevelScene(name, LevelSceneOptions{.sounds = true});
  PlayableArenaOptions arena;
#ifdef FIVELOCKS_ASSET_DIR
  std::error_code ec;
  if (std::filesystem::is_directory(FIVELOCKS_ASSET_DIR, ec)) arena.assetDirectory = std::filesystem::path(FIVELOCKS_ASSET_DIR);
#endif
  RegisterPlayableArena(arena);
  if (arena.assetDirectory) RegisterShowroom(*arena.assetDirectory);
}

}  // namespace content
