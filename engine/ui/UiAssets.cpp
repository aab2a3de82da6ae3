/*
 * Builds the shared, read-only textures, sprites and fonts that widgets point to. The factories
 * fill in fields without opening a file, so a wrong path is not noticed here. Pixels made in
 * memory are checked against the stated size, and Solid passes through that same check.
 */
#include "engine/ui/UiAssets.h"

#include <utility>

namespace engine {

std::shared_ptr<const Texture> Texture::FromFile(std::string path, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->path = std::move(path);
  t->width = width;
  t->height = height;
  return t;
}

std::shared_ptr<const Texture> Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
  if (width <= 0 || height <= 0) return nullptr;
  // Widened before multiplying, so large sizes do not overflow int. A 2 by 3 image needs exactly
  // 24 bytes.
  if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) return nullptr;
  auto t = std::make_shared<Texture>();
  t->width = width;
  t->height = height;
  t->pixels = std::move(rgba);
  return t;
}

std::shared_ptr<const Texture> Texture::Solid(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                              std::uint8_t a) {
  // Checked before the buffer is sized, since a negative number cast to size_t would ask for a
  // huge allocation.
  if (width <= 0 || height <= 0) return nullptr;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    px[i] = r;
    px[i + 1] = g;
    px[i + 2] = b;
    px[i + 3] = a;
  }
  return FromPixels(width, height, std::move(px));
}

Vector2 Sprite::pixelSize() const {
  if (!rect.empty()) return rect.size();
  // A file texture created without a size gives 0 by 0 here.
  if (texture) return Vector2(static_cast<float>(texture->width), static_cast<float>(texture->height));
  return Vector2(0.0f);
}

std::shared_ptr<const Sprite> Sprite::Create(std::string name, std::shared_ptr<const Texture> texture, Rect rect,
                                             Vector2 pivot, Vector4 border) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->border = border;
  return s;
}

std::shared_ptr<const Font> Font::Default() {
  // Built on the first call and kept, so callers share one Font object.
  static const std::shared_ptr<const Font> font =
      Create("DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  return font;
}

std::shared_ptr<const Font> Font::Create(std::string name, std::string path, std::string boldPath) {
  auto f = std::make_shared<Font>();
  f->name = std::move(name);
  f->path = std::move(path);
  f->boldPath = std::move(boldPath);
  return f;
}

}  // namespace engine
