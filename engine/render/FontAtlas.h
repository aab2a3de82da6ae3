#pragma once
// One TrueType font baked into a glyph atlas: Latin, Latin-1 and Cyrillic letters, digits and the
// usual punctuation. Text of any size is drawn from the one bake, scaled.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GlyphQuad {
  Vector2 min, max;       // pixels, y down from the pen's baseline
  Vector2 uvMin, uvMax;
};

class FontAtlas {
 public:
  static constexpr float kBakeSize = 48.0f;  // pixel height of the bake
  static constexpr int kAtlasSize = 1024;

  // Reads and bakes the font file; ok() is false (and a warning logged) when that fails.
  explicit FontAtlas(const std::string& ttfPath);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  bool ok() const { return texture_ != 0; }
  unsigned texture() const { return texture_; }

  // Lays out UTF-8 text from a pen at (0, 0) for a font of `pixelSize`; glyphs the font lacks show
  // as '?'. Answers the advance width.
  float Layout(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>* out) const;
  float ascent(float pixelSize) const { return ascent_ * pixelSize / kBakeSize; }
  float descent(float pixelSize) const { return descent_ * pixelSize / kBakeSize; }

  // Decodes UTF-8; malformed bytes become U+FFFD.
  static std::vector<char32_t> DecodeUtf8(std::string_view text);

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // offsets from the pen, bake pixels
    float u0, v0, u1, v1;
    float advance;
  };
  std::unordered_map<char32_t, Glyph> glyphs_;
  unsigned texture_ = 0;
  float ascent_ = 0.0f, descent_ = 0.0f;
};

}  // namespace engine
