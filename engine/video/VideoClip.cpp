/*
 * Describes a video by name and path without opening the file.
 */
#include "engine/video/VideoClip.h"

namespace engine {

std::shared_ptr<const VideoClip> VideoClip::FromFile(std::filesystem::path path) {
  auto clip = std::make_shared<VideoClip>();
  // Taken before path is moved from.
  clip->name = path.stem().string();
  clip->path = std::move(path);
  return clip;
}

}  // namespace engine
