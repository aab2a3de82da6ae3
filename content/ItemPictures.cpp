/*
 * Turns an item's object name into a sprite, or into null when the name could lead out of the
 * picture folder or no such file is there.
 */
#include "content/ItemPictures.h"

#include <system_error>

#include "engine/ui/UiAssets.h"

namespace content {

std::filesystem::path ItemPictureFile(const std::string& name) {
  return std::filesystem::path("ui") / "items" / (name + ".png");
}

std::shared_ptr<const engine::Sprite> ItemPicture(const std::string& name, const std::filesystem::path& assets) {
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
      name == "..")
    return nullptr;
  const std::filesystem::path file = ItemPictureFile(name);
  // With an error_code a failed lookup throws nothing and counts as no picture.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(assets / file, ec)) return nullptr;
  // Drawn by the interface from the assets folder, by its path there.
  return engine::Sprite::Create(name, engine::Texture::FromFile(file.generic_string()));
}

}  // namespace content
