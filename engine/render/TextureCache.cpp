#include "engine/render/TextureCache.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/GlDriver.h"
#include "engine/ui/UiAssets.h"

namespace engine {

namespace {

// Sharp floors and walls at a glancing angle without the cost of the widest filters.
constexpr float kWantedAnisotropy = 8.0f;

unsigned Upload(const unsigned char* rgba, int w, int h, bool mipmaps, TextureUse use, float anisotropy,
                bool blendMipLevels = true) {
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  // Image files hold sRGB colours; the lighting works in linear light. Data stays as it is.
  const GLint format = use == TextureUse::Color ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint mipFilter = blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? mipFilter : GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (mipmaps && anisotropy > 1.0f) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
  return tex;
}

// A software rasteriser offers the extension too, but pays for every extra sample with the CPU's
// time, several times the cost of the whole surface. There the textures are filtered bilinearly
// within the nearest mipmap level: blending two levels doubles every texture read for a difference
// hardly seen in a dark house.
float DriverAnisotropy() {
  if (!epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") &&
      !epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic"))
    return 1.0f;
  if (SoftwareRasteriser()) return 1.0f;
  GLfloat most = 1.0f;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  return std::clamp(most, 1.0f, kWantedAnisotropy);
}

}  // namespace

TextureCache::TextureCache() : anisotropy_(DriverAnisotropy()), blendMipLevels_(!SoftwareRasteriser()) {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = {Upload(white, 1, 1, false, TextureUse::Color, 1.0f), 1, 1};
  // Straight out of the surface: (0, 0, 1) stored as 0.5, 0.5, 1.
  const unsigned char flat[4] = {128, 128, 255, 255};
  flatNormal_ = {Upload(flat, 1, 1, false, TextureUse::Data, 1.0f), 1, 1};
}

TextureCache::~TextureCache() {
  for (auto& [key, u] : uploaded_) glDeleteTextures(1, &u.texture.id);
  for (auto& map : loaded_)
    for (auto& [path, t] : map)
      if (t.id != white_.id && t.id != flatNormal_.id) glDeleteTextures(1, &t.id);
  glDeleteTextures(1, &white_.id);
  glDeleteTextures(1, &flatNormal_.id);
}

const GlTexture& TextureCache::Get(const std::string& path, TextureUse use) {
  const GlTexture& neutral = use == TextureUse::Color ? white_ : flatNormal_;
  if (path.empty()) return neutral;
  auto& loaded = loaded_[use == TextureUse::Color ? 0 : 1];
  auto it = loaded.find(path);
  if (it != loaded.end()) return it->second;
  int w = 0, h = 0, channels = 0;
  const std::string file = AssetPath(path).string();
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
  GlTexture t = neutral;
  if (pixels) {
    t = {Upload(pixels, w, h, true, use, anisotropy_, blendMipLevels_), w, h};
    stbi_image_free(pixels);
  } else {
    Log::Warning("texture: cannot read " + file);
  }
  return loaded.emplace(path, t).first->second;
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
  const GlTexture t{Upload(texture->pixels.data(), texture->width, texture->height, false, TextureUse::Color, 1.0f),
                    texture->width, texture->height};
  return uploaded_.emplace(texture.get(), Uploaded{texture, t}).first->second.texture;
}

}  // namespace engine
