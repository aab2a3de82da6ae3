#pragma once
// Textures loaded from image files (PNG, JPEG, …) once per path, with mipmaps. Needs a current
// context.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

struct Texture;

struct GlTexture {
  unsigned id = 0;
  int width = 0;
  int height = 0;
};

// What the pixels of a file mean.
enum class TextureUse {
  Color,  // colours in sRGB (albedo, UI pictures): the lighting sees them in linear light
  Data,   // values taken as they are (normal maps)
};

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of that path (relative to the asset folder or absolute). A file that cannot be read
  // logs one warning and answers a neutral texture: plain white for colours (the colour alone
  // shows), the flat normal for data.
  const GlTexture& Get(const std::string& path, TextureUse use = TextureUse::Color);
  const GlTexture& white() const { return white_; }
  // A normal map that leaves the surface's own normal as it is.
  const GlTexture& flatNormal() const { return flatNormal_; }
  // A UI texture: its file through Get, or its in-memory pixels uploaded once while it lives.
  const GlTexture& Get(const std::shared_ptr<const Texture>& texture);

  // Anisotropic filtering for the textures loaded from files, where the driver has it (1 = off).
  float maxAnisotropy() const { return anisotropy_; }

 private:
  GlTexture white_;
  GlTexture flatNormal_;
  float anisotropy_ = 1.0f;
  bool blendMipLevels_ = true;  // trilinear; off on software rasterisers
  std::unordered_map<std::string, GlTexture> loaded_[2];
  struct Uploaded {
    std::weak_ptr<const Texture> owner;
    GlTexture texture;
  };
  std::unordered_map<const Texture*, Uploaded> uploaded_;
};

}  // namespace engine
