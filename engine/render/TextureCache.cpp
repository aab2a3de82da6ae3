#include "engine/render/TextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/ui/UiAssets.h"

namespace engine {

namespace {

unsigned Upload(const unsigned char* rgba, int w, int h, bool mipmaps) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  // Image files hold sRGB colours; the lighting works in linear light.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return tex;
}

}  // namespace

TextureCache::TextureCache() {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = {Upload(white, 1, 1, false), 1, 1};
}

TextureCache::~TextureCache() {
  for (auto& [key, u] : uploaded_) glDeleteTextures(1, &u.texture.id);
  for (auto& [path, t] : loaded_)
    if (t.id != white_.id) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_.id);
}

const GlTexture& TextureCache::Get(const std::string& path) {
  if (path.empty()) return white_;
  auto it = loaded_.find(path);
  if (it != loaded_.end()) return it->second;
  int w = 0, h = 0, channels = 0;
  const std::string file = AssetPath(path).string();
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  GlTexture t = white_;
  if (pixels) {
    t = {Upload(pixels, w, h, true), w, h};
    stbi_image_free(pixels);
  } else {
    Log::Warning("texture: cannot read " + file);
  }
  return loaded_.emplace(path, t).first->second;
}

const GlTexture& TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture) return white_;
  if (!texture->inMemory()) return Get(texture->path);
  auto it = uploaded_.find(texture.get());
  if (it != uploaded_.end() && !it->second.owner.expired()) return it->second.texture;
  if (it != uploaded_.end()) {
    // The old image is gone and a new one took its address.
    glDeleteTextures(1, &it->second.texture.id);
    uploaded_.erase(it);
  }
  // Expired uploads are let go as new ones come.
  for (auto u = uploaded_.begin(); u != uploaded_.end();) {
    if (u->second.owner.expired()) {
      glDeleteTextures(1, &u->second.texture.id);
      u = uploaded_.erase(u);
    } else {
      ++u;
    }
  }
  if (texture->width <= 0 || texture->height <= 0 || texture->pixels.empty()) return white_;
  const GlTexture t{Upload(texture->pixels.data(), texture->width, texture->height, false), texture->width,
                    texture->height};
  return uploaded_.emplace(texture.get(), Uploaded{texture, t}).first->second.texture;
}

}  // namespace engine
