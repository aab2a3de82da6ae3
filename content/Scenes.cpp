#include "content/Scenes.h"

#include "content/LevelScenes.h"

namespace content {

void RegisterScenes() {
  for (const std::string& name : LevelNames()) RegisterLevelScene(name, LevelSceneOptions{.sounds = true});
}

}  // namespace content
