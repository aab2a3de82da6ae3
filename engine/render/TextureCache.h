#pragma once
// Textures loaded from image files (PNG, JPEG, …) once per path. Needs a current context.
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

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of that path (relative to the asset folder or absolute). A file that cannot be read
  // logs one warning and answers the plain white texture, so the colour alone shows.
  const GlTexture& Get(const std::string& path);
  const GlTexture& white() const { return white_; }
  // A UI texture: its file through Get, or its in-memory pixels uploaded once while it lives.
  const GlTexture& Get(const std::shared_ptr<const Texture>& texture);

 private:
  GlTexture white_;
  std::unordered_map<std::string, GlTexture> loaded_;
  struct Uploaded {
    std::weak_ptr<const Texture> owner;
    GlTexture texture;
  };
  std::unordered_map<const Texture*, Uploaded> uploaded_;
};

}  // namespace engine
