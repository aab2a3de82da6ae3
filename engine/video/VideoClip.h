#pragma once
// A video file to play. Only its place is known here; the player opens and decodes it.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct VideoClip {
  std::string name;  // the file's name without its folder and extension
  std::filesystem::path path;

  static std::shared_ptr<const VideoClip> FromFile(std::filesystem::path path);
};

}  // namespace engine
