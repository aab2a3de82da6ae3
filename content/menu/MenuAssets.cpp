/*
 * Finds a menu sound by its path under the asset folder, first among the clips already decoded and
 * then on disk, and otherwise gives silence.
 */
#include "content/menu/MenuAssets.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace content::menu {

std::shared_ptr<const engine::AudioClip> MenuClip(const MenuSceneOptions& options, const std::string& file,
                                                  float placeholderSeconds) {
  if (options.assetDirectory) {
    const std::filesystem::path path = *options.assetDirectory / file;
    // Decoded once per run: the menu is entered again after every game.
    static std::map<std::filesystem::path, std::shared_ptr<const engine::AudioClip>> decoded;
    if (auto it = decoded.find(path); it != decoded.end()) return it->second;
    std::error_code ec;
    // Failures are not stored, so a later call tries the disk again. The error code keeps a failed
    // check from throwing.
    if (std::filesystem::is_regular_file(path, ec))
      if (auto clip = engine::AudioClip::Load(path)) return decoded[path] = clip;
  }
  // The placeholder is named after the file: "music/menu_theme.ogg" gives "menu_theme".
  return engine::AudioClip::Silent(std::filesystem::path(file).stem().string(), placeholderSeconds);
}

std::shared_ptr<const engine::AudioClip> ClickClip(const MenuSceneOptions& options) {
  return MenuClip(options, "sounds/ui_click.ogg", 0.08f);
}

}  // namespace content::menu
