/*
 * Copies the window's framebuffer into an image stored top row first, and writes such images out
 * as PNG files.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <system_error>

namespace engine {

PixelBuffer ReadFramebuffer(int width, int height) {
  PixelBuffer img{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  std::vector<std::uint8_t> bottomUp(img.rgba.size());
  // Framebuffer 0 is the window's own, and it stays bound afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL hands rows bottom first; images are stored top first.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  // With a height of 3, image row 0 takes row 2 of what was read.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row), row,
                img.rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
  return img;
}

bool SavePng(const PixelBuffer& image, const std::filesystem::path& path) {
  if (image.width <= 0 || image.height <= 0) return false;
  std::error_code ec;
  // An error here is not reported by itself; the write below then fails and gives false.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  return stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace engine
