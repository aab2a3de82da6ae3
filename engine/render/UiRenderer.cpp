/*
 * Collects coloured, textured triangles and draws them in batches, in pixels with the origin at
 * the bottom left. A batch shares one texture and one clip; the drawing methods append vertices,
 * and a change of either flushes what is queued first, so the order of calls is the order on
 * screen. A frame runs from Begin, which sets the GL state, to End, which flushes the rest and
 * drops the clip. Text takes the same path, as quads cut from a font atlas.
 */
#include "engine/render/UiRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <filesystem>

#include "engine/render/Assets.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Maps pixels to clip space: on a screen 1920 wide, x = 0 becomes -1, 960 becomes 0 and 1920
// becomes 1.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Textures are sRGB and the window is not: read them back into display values as they are.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  if (!uCoverage) t.rgb = pow(t.rgb, vec3(1.0 / 2.2));
  fragColor = t * vColor;
}
)";

// The system path is returned unchecked; ok() reports whether the font loaded.
std::string DefaultFont() {
  const auto committed = AssetPath("fonts/DejaVuSans.ttf");
  if (std::filesystem::exists(committed)) return committed.string();
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

}  // namespace

// Blends the width and height ratios as logarithms, so opposite changes cancel out: a screen twice
// as wide and half as high as the reference gives 1 at match 0.5, where a plain average would give
// 1.25. Match 0 follows the width, 1 the height. Sizes of zero or less give 1.
float CanvasScaleFactor(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight,
                        float matchWidthOrHeight) {
  if (screenWidth <= 0.0f || screenHeight <= 0.0f || referenceWidth <= 0.0f || referenceHeight <= 0.0f) return 1.0f;
  const float logW = std::log2(screenWidth / referenceWidth);
  const float logH = std::log2(screenHeight / referenceHeight);
  return std::exp2(logW + (logH - logW) * Mathf::Clamp01(matchWidthOrHeight));
}

// Needs a current GL context, as it builds the shader program and the buffers.
UiRenderer::UiRenderer(TextureCache& textures, const std::string& fontPath)
    : textures_(textures),
      font_(std::make_unique<FontAtlas>(fontPath.empty() ? DefaultFont() : fontPath)),
      program_(std::make_unique<GlProgram>(kUiVertex, kUiFragment, "ui")),
      screenLoc_(program_->Uniform("uScreen")),
      textureLoc_(program_->Uniform("uTexture")),
      coverageLoc_(program_->Uniform("uCoverage")) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Vertices are interleaved as position (2 floats), texture coordinate (2) and colour (4), hence
  // the offsets of 2 and 4 floats below. They must match both Vertex and the shader's locations.
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
}

// The context must still be current here.
UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::ok() const { return program_->ok() && font_->ok(); }

// Sizes are raised to at least 1 because the vertex shader divides by them. Depth testing is off,
// so later triangles cover earlier ones. The clip is not reset here; End does that.
void UiRenderer::Begin(int screenWidth, int screenHeight) {
  width_ = std::max(screenWidth, 1);
  height_ = std::max(screenHeight, 1);
  vertices_.clear();
  batchTexture_ = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiRenderer::Quad(unsigned texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                      const Vector4& c) {
  if (c.a <= 0.0f || x1 <= x0 || y1 <= y0) return;
  // Queued vertices belong to the old texture and must go out before it is replaced.
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a}, b{x1, y0, u1, v0, c.r, c.g, c.b, c.a};
  const Vertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a}, e{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
  vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// Here uv holds left, top, right and bottom, with v growing downwards.
void UiRenderer::DrawRect(const UiRect& r, const Vector4& color, const std::string& texture, const Vector4& uv) {
  const GlTexture& t = textures_.Get(texture);
  // Image rows run top to bottom, our y runs up: the top of the rectangle shows v = uv.y.
  Quad(t.id, r.x, r.y, r.x + r.width, r.y + r.height, uv.x, uv.w, uv.z, uv.y, color);
}

// The border counts as screen pixels and texture pixels alike. With border 16, a texture 64 wide
// is cut at u = 0.25 and 0.75; on a rectangle 20 wide the side columns shrink to 10 each, and Quad
// drops the empty middle.
void UiRenderer::DrawNineSlice(const UiRect& r, const Vector4& color, const std::string& texture, float border) {
  const GlTexture& t = textures_.Get(texture);
  const float bx = std::min(border, r.width * 0.5f), by = std::min(border, r.height * 0.5f);
  const float ux = t.width > 0 ? border / static_cast<float>(t.width) : 0.0f;
  const float uy = t.height > 0 ? border / static_cast<float>(t.height) : 0.0f;
  const float xs[4] = {r.x, r.x + bx, r.x + r.width - bx, r.x + r.width};
  const float ys[4] = {r.y, r.y + by, r.y + r.height - by, r.y + r.height};
  const float us[4] = {0.0f, ux, 1.0f - ux, 1.0f};
  const float vs[4] = {1.0f, 1.0f - uy, uy, 0.0f};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) Quad(t.id, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color);
}

void UiRenderer::DrawText(std::string_view utf8, const UiRect& r, float pixelSize, const Vector4& color, TextAlign align) {
  if (!font_->ok()) return;
  std::vector<GlyphQuad> glyphs;
  const float width = font_->Layout(utf8, pixelSize, &glyphs);
  float x = r.x;
  if (align == TextAlign::Center) x += (r.width - width) * 0.5f;
  if (align == TextAlign::Right) x += r.width - width;
  // Centre the letters' ascent-to-descent box on the rectangle's middle.
  const float baseline = r.y + r.height * 0.5f - (font_->ascent(pixelSize) + font_->descent(pixelSize)) * 0.5f;
  for (const auto& g : glyphs)
    Quad(font_->texture(), x + g.min.x, baseline - g.max.y, x + g.max.x, baseline - g.min.y, g.uvMin.x, g.uvMax.y,
         g.uvMax.x, g.uvMin.y, color);
}

// Draws the queued vertices with the current batch texture and clip, so callers must flush before
// changing either. An empty queue returns early and touches no GL state.
void UiRenderer::Flush() {
  if (vertices_.empty()) return;
  program_->Use();
  glUniform2f(screenLoc_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(textureLoc_, 0);
  // Font atlases hold coverage, not colour.
  bool coverage = batchTexture_ == font_->texture();
  // Any loaded atlas may be the batch texture. A missed one would get the colour curve applied to
  // its glyph edges.
  for (const auto& [path, f] : fonts_) coverage = coverage || batchTexture_ == f->texture();
  glUniform1i(coverageLoc_, coverage ? 1 : 0);
  if (clip_) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor also counts from the bottom left, so y needs no flip. It rejects negative sizes,
    // hence the floor at 0, which hides everything.
    glScissor(static_cast<GLint>(std::floor(clip_->x)), static_cast<GLint>(std::floor(clip_->y)),
              static_cast<GLsizei>(std::ceil(std::max(clip_->width, 0.0f))),
              static_cast<GLsizei>(std::ceil(std::max(clip_->height, 0.0f))));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindVertexArray(vao_);
  // The vertex array does not record this binding, so glBufferData needs it set again.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

// Flushes before the clip is dropped, since the last batch still needs it.
void UiRenderer::End() {
  Flush();
  clip_.reset();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void UiRenderer::SetClip(const std::optional<UiRect>& clip) {
  const bool same = clip.has_value() == clip_.has_value() &&
                    (!clip || (clip->x == clip_->x && clip->y == clip_->y && clip->width == clip_->width &&
                               clip->height == clip_->height));
  // An unchanged clip keeps the batch going, so neighbouring graphics under one mask can share a
  // draw call.
  if (same) return;
  Flush();
  clip_ = clip;
}

// Takes any four corners in order around the shape, which the slanted glyphs need, and splits them
// along the diagonal from corner 0 to 2. Unlike Quad it does not test for area.
void UiRenderer::DrawQuad(unsigned texture, const Vector2 p[4], const Vector2 uv[4], const Vector4& c) {
  if (c.a <= 0.0f) return;
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i].x, p[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a};
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiRenderer::DrawTriangle(unsigned texture, const Vector2 p[3], const Vector2 uv[3], const Vector4& c) {
  if (c.a <= 0.0f) return;
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  for (int i = 0; i < 3; ++i) vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
}

// Loads an atlas on first use and keeps it under the path as given. A failed load is kept too, so
// the file is not tried again and the default font answers. References stay valid as the map
// grows, because it holds pointers.
const FontAtlas& UiRenderer::FontFor(const std::string& path) {
  if (path.empty()) return *font_;
  auto it = fonts_.find(path);
  if (it == fonts_.end()) {
    auto atlas = std::make_unique<FontAtlas>(AssetPath(path).string());
    it = fonts_.emplace(path, std::move(atlas)).first;
  }
  return it->second->ok() ? *it->second : *font_;
}

// Draws from a pen position on the baseline and returns the advance, so the caller can chain
// pieces. The bold shift is not part of it, which keeps the result equal to the width measured by
// Layout.
float UiRenderer::DrawTextAt(const FontAtlas& font, std::string_view utf8, Vector2 pen, float pixelSize,
                             const Vector4& color, bool italic, float boldOffset) {
  std::vector<GlyphQuad> glyphs;
  const float advance = font.Layout(utf8, pixelSize, &glyphs);
  const float slant = italic ? 0.2f : 0.0f;
  // Faked bold draws the glyphs a second time, shifted right by boldOffset.
  for (int pass = 0; pass < (boldOffset > 0.0f ? 2 : 1); ++pass) {
    const float dx = pass * boldOffset;
    for (const auto& g : glyphs) {
      // Glyph boxes run y down from the baseline; ours run up.
      const float y0 = pen.y - g.max.y, y1 = pen.y - g.min.y;
      const float x0 = pen.x + g.min.x + dx, x1 = pen.x + g.max.x + dx;
      // Italic shifts each corner by its height over the baseline: 10 pixels above moves 2 to the
      // right, 5 below moves 1 to the left, and the baseline itself stays put.
      const Vector2 corners[4] = {{x0 + slant * (y0 - pen.y), y0}, {x1 + slant * (y0 - pen.y), y0},
                                  {x1 + slant * (y1 - pen.y), y1}, {x0 + slant * (y1 - pen.y), y1}};
      const Vector2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, {g.uvMin.x, g.uvMin.y}};
      DrawQuad(font.texture(), corners, uvs, color);
    }
  }
  return advance;
}

}  // namespace engine
