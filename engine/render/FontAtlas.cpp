/*
 * Bakes a font file into a single-channel glyph texture once, then lays out text of any size by
 * scaling the stored metrics. The constructor fills glyphs_, the vertical metrics and texture_;
 * Layout() decodes its text with DecodeUtf8() and reads glyphs_ without touching GL. The
 * constructor's upload and the destructor need a current GL context. If the bake stops early,
 * texture_ stays 0 and glyphs_ empty, so Layout() yields no quads and a width of 0.
 */
#include "engine/render/FontAtlas.h"

#include <epoxy/gl.h>
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A run of `count` consecutive code points: {0x20, 95} covers 0x20 to 0x7E inclusive.
struct Range {
  char32_t first;
  int count;
};
// Printable ASCII, Latin-1, Cyrillic (with Ё and ё), and typographic quotes, dashes and the ellipsis.
constexpr Range kRanges[] = {{0x20, 95}, {0xA0, 96}, {0x400, 96}, {0x2010, 24}, {0x2116, 1}, {0xFFFD, 1}};

}  // namespace

FontAtlas::FontAtlas(const std::string& ttfPath) {
  std::ifstream in(ttfPath, std::ios::binary);
  // stb_truetype keeps pointers into this buffer instead of copying it, so it must outlive the
  // last use of `info` and `pack`.
  std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    Log::Warning("font: cannot read " + ttfPath);
    return;
  }
  std::vector<unsigned char> pixels(static_cast<std::size_t>(kAtlasSize) * kAtlasSize);
  stbtt_pack_context pack;
  // Two texels of padding keep linear filtering from bleeding one glyph into its neighbour.
  if (!stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
    Log::Warning("font: cannot pack " + ttfPath);
    return;
  }
  stbtt_PackSetOversampling(&pack, 1, 1);
  for (const Range& r : kRanges) {
    std::vector<stbtt_packedchar> chars(static_cast<std::size_t>(r.count));
    if (!stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, static_cast<int>(r.first), r.count, chars.data())) {
      Log::Warning("font: atlas too small for " + ttfPath);
    }
    for (int i = 0; i < r.count; ++i) {
      const char32_t cp = r.first + static_cast<char32_t>(i);
      // The packer bakes the font's "missing" box for absent characters; leaving those out of
      // glyphs_ lets Layout() fall back to '?'. Both spaces stay in regardless, so neither turns
      // into a '?'.
      if (cp != 0x20 && cp != 0xA0 && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
      const stbtt_packedchar& p = chars[static_cast<std::size_t>(i)];
      // Texel corners become texture coordinates: x0 = 512 in the 1024-wide atlas gives u0 = 0.5.
      const float inv = 1.0f / static_cast<float>(kAtlasSize);
      glyphs_[cp] = {p.xoff, p.yoff, p.xoff2, p.yoff2, p.x0 * inv, p.y0 * inv, p.x1 * inv, p.y1 * inv, p.xadvance};
    }
  }
  stbtt_PackEnd(&pack);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed single bytes, so alignment 1 fits whatever kAtlasSize is; GL's default
  // of 4 is put back after the upload.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Coverage in red, shown as white with that alpha, so one UI shader draws text and images alike.
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glGenerateMipmap(GL_TEXTURE_2D);
}

FontAtlas::~FontAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

// Quads are appended to `out`, which is not cleared; a null `out` only measures. At pixelSize 24
// the scale is 24 / 48 = 0.5, so an advance of 30 bake pixels moves the pen 15.
float FontAtlas::Layout(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>* out) const {
  const float s = pixelSize / kBakeSize;
  float pen = 0.0f;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = glyphs_.find(cp);
    if (it == glyphs_.end()) it = glyphs_.find(U'?');
    if (it == glyphs_.end()) continue;
    const Glyph& g = it->second;
    // Glyphs without an area, such as a space, add no quad but still advance the pen.
    if (out && g.x1 > g.x0)
      out->push_back({{pen + g.x0 * s, g.y0 * s}, {pen + g.x1 * s, g.y1 * s}, {g.u0, g.v0}, {g.u1, g.v1}});
    pen += g.advance * s;
  }
  return pen;
}

std::vector<char32_t> FontAtlas::DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte and
    // gives one U+FFFD.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. For 0xC3 0xA9, extra is 1 and the mask 0x1F,
    // leaving 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xC0) != 0x80) {
        bad = true;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (bad) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: 0xC3
      // 'A' gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace engine
