#pragma once
// Where the committed assets (fonts, sounds, textures) are found at run time.
#include <filesystem>

namespace engine {

// $FIVELOCKS_ASSETS when set, else an "assets" folder beside the executable, else the source tree's.
std::filesystem::path AssetDirectory();
// A relative path is taken inside AssetDirectory(); an absolute one is kept.
std::filesystem::path AssetPath(const std::filesystem::path& path);

}  // namespace engine
