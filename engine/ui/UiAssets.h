#pragma once
// Pictures and fonts as plain shared data. Widgets hold them through shared pointers to const, so
// one sprite can be shown by any number of images and nothing here knows how it is drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// An image: a file under the assets folder, or RGBA pixels made in memory.
struct Texture {
  // Relative to the assets folder (e.g. "textures/ui/lamp_on.png"); empty for an in-memory image.
  std::string path;
  // Pixels; 0 when a file's size is only known once it is read.
  int width = 0;
  int height = 0;
  // 8-bit RGBA, top row first (as image files store it); empty for a file texture.
  std::vector<std::uint8_t> pixels;

  bool inMemory() const { return path.empty(); }

  static std::shared_ptr<const Texture> FromFile(std::string path, int width = 0, int height = 0);
  // Answers null when the pixel count does not match width × height × 4.
  static std::shared_ptr<const Texture> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);
  // A single-colour image, handy for plain panels and tests.
  static std::shared_ptr<const Texture> Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                              std::uint8_t a = 255);
};

// A part of a texture shown by an image.
struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  // Pixels of the texture, origin at its bottom-left corner; empty means the whole texture.
  Rect rect;
  // Normalised point of the picture that stays put when it is scaled (0.5, 0.5 is the centre).
  Vector2 pivot{0.5f, 0.5f};
  // Pixels kept unscaled on each edge when the image is sliced: left, bottom, right, top.
  Vector4 border{0.0f};

  // Size in pixels: the rect's, else the texture's.
  Vector2 pixelSize() const;

  static std::shared_ptr<const Sprite> Create(std::string name, std::shared_ptr<const Texture> texture,
                                              Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                                              Vector4 border = Vector4{0.0f});
};

// A TrueType font file. The game's texts are English and Russian, so every font used must cover
// Cyrillic; DejaVu Sans does.
struct Font {
  std::string name;
  std::string path;      // absolute, or relative to the assets folder
  std::string boldPath;  // used for bold runs of rich text; empty means synthesise from `path`

  // DejaVu Sans from Debian's fonts-dejavu-core, shared by every text that sets no font.
  static std::shared_ptr<const Font> Default();
  static std::shared_ptr<const Font> Create(std::string name, std::string path, std::string boldPath = {});
};

}  // namespace engine
