#pragma once
// Reading back what the window shows. Needs a current context; call after drawing, before swapping.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct PixelBuffer {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
  // Pixel (x, y) with y counted from the top; components 0..255.
  const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

PixelBuffer ReadFramebuffer(int width, int height);
// Writes a PNG (directories are created); false when the file cannot be written.
bool SavePng(const PixelBuffer& image, const std::filesystem::path& path);

}  // namespace engine
