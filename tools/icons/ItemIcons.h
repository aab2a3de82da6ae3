#pragma once
// The inventory pictures of the items a level places, drawn from their models: each pick-up (but
// the lamp, which never enters the inventory) is drawn alone, lit from the front left and seen
// from above at three quarters, on a transparent ground, into assets/ui/items/<object name>.png
// (content/ItemPictures.h finds them there when the level is built). Needs a current OpenGL
// context; tools/make-item-icons.sh runs it over the game's level files.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Screenshot.h"

namespace engine {
class GameObject;
class SceneRenderer;
}  // namespace engine

namespace tools {

struct IconOptions {
  int size = 128;       // pixels on a side
  int supersample = 4;  // drawn this many times larger, then averaged: smooth edges
};

// `object` and its children drawn alone as an icon: transparent where nothing is drawn. Empty
// (0 × 0) when the object has nothing to draw.
engine::PixelBuffer DrawIcon(engine::SceneRenderer& renderer, const engine::GameObject& object,
                             const IconOptions& options = {});

// Builds the level file (without waking it) and writes the picture of every item it places into
// `folder`. Answers the files written; `problems` gets what went wrong.
std::vector<std::filesystem::path> MakeItemIcons(engine::SceneRenderer& renderer, const std::filesystem::path& level,
                                                 const std::filesystem::path& folder, std::vector<std::string>& problems,
                                                 const IconOptions& options = {});

}  // namespace tools
