#include "content/Scenes.h"

#include <filesystem>
#include <system_error>

#include "content/PlayableArena.h"
#include "content/Showroom.h"
#include "content/TestArena.h"

namespace content {

void RegisterScenes() {
  RegisterTestArena();
  PlayableArenaOptions arena;
#ifdef FIVELOCKS_ASSET_DIR
  std::error_code ec;
  if (std::filesystem::is_directory(FIVELOCKS_ASSET_DIR, ec)) arena.assetDirectory = std::filesystem::path(FIVELOCKS_ASSET_DIR);
#endif
  RegisterPlayableArena(arena);
  if (arena.assetDirectory) RegisterShowroom(*arena.assetDirectory);
}

}  // namespace content
