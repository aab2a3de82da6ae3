/*
 * Finds the asset folder by trying an environment variable, the executable's directory and a
 * compiled-in path, repeating the search on each call.
 */
#include "engine/render/Assets.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path AssetDirectory() {
  if (const char* env = std::getenv("FIVELOCKS_ASSETS"); env && *env) return env;
  std::error_code ec;
  // The error_code overloads keep a failed lookup from throwing, so it falls through to the
  // compiled-in path.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
  }
  return FIVELOCKS_ASSET_DIR;
}

std::filesystem::path AssetPath(const std::filesystem::path& path) {
  return path.is_absolute() ? path : AssetDirectory() / path;
}

}  // namespace engine
