#pragma once
// Screen-space drawing of the UI over the finished picture: coloured and textured rectangles,
// nine-sliced frames and text. Coordinates are pixels of the window with the origin at the bottom
// left and y up (the same as a camera's screen points). Draws are batched and flushed at End().
// Needs a current context.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GlProgram.h"

namespace engine {

class TextureCache;

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size, pixels
};

enum class TextAlign { Left, Center, Right };

// The scale from a canvas's reference resolution to the screen, blending between matching the
// width (0) and the height (1) in log space, so a phone layout keeps its proportions on any window.
float CanvasScaleFactor(float screenWidth, float screenHeight, float referenceWidth, float referenceHeight,
                        float matchWidthOrHeight);

class UiRenderer {
 public:
  // `fontPath` empty: the committed DejaVu Sans from the assets, else the system's copy.
  explicit UiRenderer(TextureCache& textures, const std::string& fontPath = "");
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  bool ok() const;
  const FontAtlas& font() const { return *font_; }

  void Begin(int screenWidth, int screenHeight);
  // A rectangle filled with `color`, or with the texture (a path for the texture cache) tinted by it.
  void DrawRect(const UiRect& r, const Vector4& color, const std::string& texture = "",
                const Vector4& uv = {0.0f, 0.0f, 1.0f, 1.0f});
  // A frame whose corners keep `border` pixels of the texture unscaled (its edges stretch one way,
  // its middle both).
  void DrawNineSlice(const UiRect& r, const Vector4& color, const std::string& texture, float border);
  // Any four corners (counter-clockwise from the bottom left) with their uvs, from a GL texture.
  void DrawQuad(unsigned texture, const Vector2 corners[4], const Vector2 uvs[4], const Vector4& color);
  void DrawTriangle(unsigned texture, const Vector2 corners[3], const Vector2 uvs[3], const Vector4& color);
  // Only pixels inside the rectangle are drawn from now on; nothing clears the limit.
  void SetClip(const std::optional<UiRect>& clip);
  // Text on a baseline through the rectangle's middle line, aligned inside it.
  void DrawText(std::string_view utf8, const UiRect& r, float pixelSize, const Vector4& color,
                TextAlign align = TextAlign::Left);
  float MeasureText(std::string_view utf8, float pixelSize) const { return font_->Layout(utf8, pixelSize, nullptr); }
  // The atlas of a font file, baked on first use; the default font when the file cannot be read.
  const FontAtlas& FontFor(const std::string& path);
  // Text from a pen position (the baseline's left end) with a font atlas; `italic` slants it.
  // Answers the advance.
  float DrawTextAt(const FontAtlas& font, std::string_view utf8, Vector2 pen, float pixelSize, const Vector4& color,
                   bool italic = false, float boldOffset = 0.0f);
  TextureCache& textures() { return textures_; }
  void End();

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  void Quad(unsigned texture, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            const Vector4& color);
  void Flush();

  TextureCache& textures_;
  std::unique_ptr<FontAtlas> font_;
  std::unordered_map<std::string, std::unique_ptr<FontAtlas>> fonts_;
  std::optional<UiRect> clip_;
  std::unique_ptr<GlProgram> program_;
  int screenLoc_ = -1, textureLoc_ = -1, coverageLoc_ = -1;  // looked up once
  unsigned vao_ = 0, vbo_ = 0;
  unsigned batchTexture_ = 0;
  std::vector<Vertex> vertices_;
  int width_ = 1, height_ = 1;
};

}  // namespace engine
