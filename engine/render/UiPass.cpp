/*
 * Turns the graphics of live canvases into pixel-space triangles and hands them to UiRenderer.
 * DrawUi is the entry: it opens the frame, walks canvases and graphics in draw order, sets the
 * clip and picks a helper by the graphic's type. The helpers scale canvas units to pixels and let
 * y run up, while v in a texture runs down, so a bottom edge normally carries the larger v. No
 * state is kept here between frames; batches, clip and fonts live in the renderer, and the order
 * of calls decides what covers what.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "engine/render/FontAtlas.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Vector4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

struct UvRect {
  float u0, v0, u1, v1;  // v0 at the bottom of the picture, v1 at its top (GL rows run top first)
};

// Turns the sprite's rect, in pixels from the bottom left, into texture coordinates. On a 100 ×
// 200 texture, a rect from (10, 20) to (60, 120) gives u 0.1 to 0.6 and v 0.9 to 0.4. Without a
// sprite, rect or texture size the whole picture is used.
UvRect SpriteUv(const Sprite* sprite, const GlTexture& t) {
  if (!sprite || sprite->rect.empty() || t.width <= 0 || t.height <= 0) return {0.0f, 1.0f, 1.0f, 0.0f};
  const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
  return {sprite->rect.min.x / w, 1.0f - sprite->rect.min.y / h, sprite->rect.max.x / w, 1.0f - sprite->rect.max.y / h};
}

// Drops rectangles without area, so DrawSliced can pass collapsed strips unchecked.
void Region(UiRenderer& ui, unsigned tex, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
            const Vector4& c) {
  if (x1 <= x0 || y1 <= y0) return;
  const Vector2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  ui.DrawQuad(tex, p, uv, c);
}

// Cuts rectangle and sprite into a 3 × 3 grid: edges stretch along one axis, the middle along
// both.
void DrawSliced(UiRenderer& ui, unsigned tex, const Rect& r, const UvRect& uv, const Vector4& border, float scale,
                const GlTexture& t, bool fillCenter, const Vector4& c) {
  const float w = static_cast<float>(std::max(t.width, 1)), h = static_cast<float>(std::max(t.height, 1));
  // Borders: left, bottom, right, top, in sprite pixels = canvas units.
  const float l = std::min(border.x * scale, r.width() * 0.5f), b = std::min(border.y * scale, r.height() * 0.5f);
  // Half the rectangle is the limit, so opposite borders meet instead of overlapping. A border of
  // 20 at scale 2 wants 40 pixels, but gets 30 in a rectangle 60 wide. The texture cut is not
  // limited, so the whole corner picture is squeezed in.
  const float rr = std::min(border.z * scale, r.width() * 0.5f), tp = std::min(border.w * scale, r.height() * 0.5f);
  const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rr, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + b, r.max.y - tp, r.max.y};
  const float us[4] = {uv.u0, uv.u0 + border.x / w, uv.u1 - border.z / w, uv.u1};
  const float vs[4] = {uv.v0, uv.v0 - border.y / h, uv.v1 + border.w / h, uv.v1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      Region(ui, tex, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], c);
    }
}

// Draws part of a pie as a fan of triangles cut off at the rectangle's edge. The fill method sets
// centre, start angle and full range; angles are in radians, counter-clockwise from the right.
void DrawRadial(UiRenderer& ui, unsigned tex, const Rect& r, const UvRect& uv, const Image& img, const Vector4& c) {
  constexpr float kPi = std::numbers::pi_v<float>;
  float range = 2.0f * kPi, start = 0.0f;
  Vector2 centre = r.center();
  const int origin = std::clamp(img.fillOrigin, 0, 3);
  switch (img.fillMethod) {
    case FillMethod::Radial360: {
      const float starts[4] = {-0.5f * kPi, kPi, 0.5f * kPi, 0.0f};  // bottom, left, top, right
      start = starts[origin];
      break;
    }
    case FillMethod::Radial180: {
      const Vector2 edges[4] = {{r.center().x, r.min.y}, {r.min.x, r.center().y}, {r.center().x, r.max.y}, {r.max.x, r.center().y}};
      // Where a clockwise sweep enters the rectangle: from the bottom edge it starts at π,
      // pointing left, and falls to 0 by way of the top.
      const float starts[4] = {kPi, 0.5f * kPi, 0.0f, -0.5f * kPi};
      centre = edges[origin];
      start = starts[origin];
      range = kPi;
      break;
    }
    default: {  // Radial90 from a corner: bottom-left, top-left, top-right, bottom-right
      const Vector2 corners[4] = {{r.min.x, r.min.y}, {r.min.x, r.max.y}, {r.max.x, r.max.y}, {r.max.x, r.min.y}};
      const float starts[4] = {0.5f * kPi, 0.0f, -0.5f * kPi, kPi};
      centre = corners[origin];
      start = starts[origin];
      range = 0.5f * kPi;
      break;
    }
  }
  const float sweep = range * img.fillAmount();
  // A counter-clockwise fill begins at the other end of the same range: from the bottom-left
  // corner it rises from 0 instead of falling from π/2.
  const float from = img.fillClockwise ? start : start - range;
  const float dir = img.fillClockwise ? -1.0f : 1.0f;
  const float a0 = from;
  // The count follows the swept angle. A Radial90 fill of 0.6 sweeps 0.3π: 48 × 0.15 = 7.2, cut to
  // 7, plus 1 gives 8 triangles.
  const int steps = std::max(2, static_cast<int>(48.0f * sweep / (2.0f * kPi)) + 1);
  auto boundary = [&](float a) {
    const Vector2 d{std::cos(a), std::sin(a)};
    // Walk from the centre to the rectangle's edge along d.
    float t = 1.0e9f;
    // The nearest edge along the ray wins. The 1e-6 limits skip edges the ray runs parallel to,
    // where the division would blow up.
    if (d.x > 1e-6f) t = std::min(t, (r.max.x - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.min.x - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.max.y - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.min.y - centre.y) / d.y);
    return centre + d * std::max(t, 0.0f);
  };
  auto uvAt = [&](Vector2 p) {
    const float fx = r.width() > 0 ? (p.x - r.min.x) / r.width() : 0.0f;
    const float fy = r.height() > 0 ? (p.y - r.min.y) / r.height() : 0.0f;
    return Vector2{uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy};
  };
  for (int i = 0; i < steps; ++i) {
    const float t0 = sweep * static_cast<float>(i) / static_cast<float>(steps);
    const float t1 = sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
    const Vector2 p[3] = {centre, boundary(a0 + dir * t0), boundary(a0 + dir * t1)};
    const Vector2 q[3] = {uvAt(p[0]), uvAt(p[1]), uvAt(p[2])};
    ui.DrawTriangle(tex, p, q, c);
  }
}

// Sliced needs a border and Tiled a sprite with an empty rect; when that fails, the plain
// stretched quad at the end takes over, as it does for a fill of 1.
void DrawImage(UiRenderer& ui, const Image& img, float scale, const Vector4& c) {
  const Rect cr = img.DrawRect();
  const Rect r{cr.min * scale, cr.max * scale};
  const Sprite* sprite = img.sprite.get();
  const GlTexture& t = ui.textures().Get(sprite ? sprite->texture : nullptr);
  const UvRect uv = SpriteUv(sprite, t);
  if (img.type == ImageType::Sliced && sprite && sprite->border != Vector4(0.0f)) {
    DrawSliced(ui, t.id, r, uv, sprite->border, scale, t, img.fillCenter, c);
    return;
  }
  if (img.type == ImageType::Filled && img.fillAmount() < 1.0f) {
    const float a = img.fillAmount();
    if (a <= 0.0f) return;
    if (img.fillMethod == FillMethod::Horizontal) {
      const bool fromLeft = img.fillOrigin == 0;
      const float x = fromLeft ? r.min.x + r.width() * a : r.max.x - r.width() * a;
      // Cuts the texture at the same fraction as the rectangle, so the picture is uncovered, not
      // squeezed. At 0.25 from the left, an image 200 pixels wide draws its first 50 pixels with
      // the first quarter of its u range.
      const float u = fromLeft ? uv.u0 + (uv.u1 - uv.u0) * a : uv.u1 - (uv.u1 - uv.u0) * a;
      if (fromLeft)
        Region(ui, t.id, r.min.x, r.min.y, x, r.max.y, uv.u0, uv.v0, u, uv.v1, c);
      else
        Region(ui, t.id, x, r.min.y, r.max.x, r.max.y, u, uv.v0, uv.u1, uv.v1, c);
    } else if (img.fillMethod == FillMethod::Vertical) {
      const bool fromBottom = img.fillOrigin == 0;
      const float y = fromBottom ? r.min.y + r.height() * a : r.max.y - r.height() * a;
      const float v = fromBottom ? uv.v0 + (uv.v1 - uv.v0) * a : uv.v1 - (uv.v1 - uv.v0) * a;
      if (fromBottom)
        Region(ui, t.id, r.min.x, r.min.y, r.max.x, y, uv.u0, uv.v0, uv.u1, v, c);
      else
        Region(ui, t.id, r.min.x, y, r.max.x, r.max.y, uv.u0, v, uv.u1, uv.v1, c);
    } else {
      DrawRadial(ui, t.id, r, uv, img, c);
    }
    return;
  }
  // Tiled images repeat the picture once per sprite size.
  if (img.type == ImageType::Tiled && sprite && sprite->rect.empty()) {
    // Coordinates beyond 1 ask for the repeats. A 300 × 100 rectangle with 50 pixel tiles gets u
    // up to 6 and v from 2 at the bottom to 0 at the top, so partial tiles fall at the right and
    // bottom.
    const Vector2 px = sprite->pixelSize() * scale;
    if (px.x > 0.0f && px.y > 0.0f) {
      Region(ui, t.id, r.min.x, r.min.y, r.max.x, r.max.y, 0.0f, r.height() / px.y, r.width() / px.x, 0.0f, c);
      return;
    }
  }
  Region(ui, t.id, r.min.x, r.min.y, r.max.x, r.max.y, uv.u0, uv.v0, uv.u1, uv.v1, c);
}

// One piece of a laid-out text: a word, a space or a line break, in one style.
struct Piece {
  std::string text;
  const FontAtlas* font;
  float size;  // pixels
  Vector4 color;
  bool italic;
  // Sideways shift in pixels of a second pass that thickens the glyphs; 0 draws one pass.
  float bold;
  float width;
  bool space;
  bool newline;
};

// One row of the layout. It points into the vector of pieces, which must therefore be complete
// before lines are built and must not grow afterwards.
struct Line {
  std::vector<const Piece*> pieces;
  float width = 0.0f;
  // Largest font size in the row, starting from the text's own size so that an empty row still has
  // height.
  float size = 0.0f;
};

// Sets synthesiseBold when bold is wanted but no bold file serves it, so the caller must thicken
// the glyphs. An empty path selects the renderer's default font.
const FontAtlas& FontOf(UiRenderer& ui, const Font* font, bool bold, bool* synthesiseBold) {
  std::string path = font ? (bold && !font->boldPath.empty() ? font->boldPath : font->path) : std::string();
  *synthesiseBold = bold && (!font || font->boldPath.empty());
  // The committed copy stands in for the system's DejaVu when that package is missing.
  if (!path.empty() && std::filesystem::path(path).is_absolute() && !std::filesystem::exists(path)) {
    // A missing absolute path to DejaVuSans-Bold.ttf, for example, becomes the empty path and so
    // the default font, with bold faked because its own file is gone.
    const std::string name = std::filesystem::path(path).filename().string();
    path = name == "DejaVuSans.ttf" ? "fonts/DejaVuSans.ttf" : std::string();
    *synthesiseBold = bold;
  }
  return ui.FontFor(path);
}

// Splits the runs into measured pieces, gathers these into lines, strips trailing blanks, places
// the block by its alignment and draws it. Pieces are measured at their final pixel size, so
// wrapping agrees with what is drawn.
void DrawTextGraphic(UiRenderer& ui, const Text& text, float scale, const Vector4& color) {
  const Rect cr = text.GetCanvasRect();
  const Rect r{cr.min * scale, cr.max * scale};
  std::vector<Piece> pieces;
  for (const TextRun& run : text.Runs()) {
    bool synth = false;
    const FontAtlas& font = FontOf(ui, text.font.get(), run.bold, &synth);
    const float size = static_cast<float>(run.size.value_or(text.fontSize)) * scale;
    Vector4 c = run.color ? ToVec(*run.color) : color;
    // A run's own colour still fades with the text: alpha 0.5 in both gives 0.25.
    if (run.color) c.a *= color.a;
    // Size 40 gives a shift of 1.8 pixels; size 20 gives 0.9, raised to 1.
    const float bold = synth ? std::max(1.0f, size * 0.045f) : 0.0f;
    std::size_t i = 0;
    while (i < run.text.size()) {
      const char ch = run.text[i];
      std::size_t j = i + 1;
      if (ch == '\n') {
        pieces.push_back({"", &font, size, c, run.italic, bold, 0.0f, false, true});
      } else {
        // Words and stretches of blanks become separate pieces, so a line can break between them.
        // The ASCII separators cannot occur inside a multi-byte UTF-8 character, so none is split.
        const bool space = ch == ' ' || ch == '\t';
        while (j < run.text.size() && run.text[j] != '\n' && ((run.text[j] == ' ' || run.text[j] == '\t') == space)) ++j;
        std::string part = run.text.substr(i, j - i);
        const float w = font.Layout(part, size, nullptr);
        pieces.push_back({std::move(part), &font, size, c, run.italic, bold, w, space, false});
      }
      i = j;
    }
  }
  const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
  const float baseSize = static_cast<float>(text.fontSize) * scale;
  std::vector<Line> lines(1);
  lines.back().size = baseSize;
  for (const Piece& p : pieces) {
    Line* line = &lines.back();
    if (p.newline) {
      lines.emplace_back();
      lines.back().size = baseSize;
      continue;
    }
    // Blanks never cause a break and may hang over the edge until they are stripped below. A word
    // wider than the rectangle goes on an empty line and sticks out; without the empty test it
    // would leave a blank line above it. The half pixel absorbs rounding in the summed widths.
    if (wrap && !p.space && !line->pieces.empty() && line->width + p.width > r.width() + 0.5f) {
      lines.emplace_back();
      lines.back().size = baseSize;
      line = &lines.back();
    }
    if (p.space && line->pieces.empty() && lines.size() > 1) continue;  // no leading space on a wrapped line
    line->pieces.push_back(&p);
    line->width += p.width;
    line->size = std::max(line->size, p.size);
  }
  // Trailing spaces do not count when aligning.
  for (Line& l : lines)
    while (!l.pieces.empty() && l.pieces.back()->space) {
      l.width -= l.pieces.back()->width;
      l.pieces.pop_back();
    }

  const float spacing = 1.17f * text.lineSpacing;
  float total = 0.0f;
  for (const Line& l : lines) total += l.size * spacing;
  const int anchor = static_cast<int>(text.alignment);
  // Anchors count row by row: 5 is row 1, column 2, the middle right.
  const int row = anchor / 3, column = anchor % 3;  // row 0 upper; column 0 left
  float top = r.max.y;
  if (row == 1) top = r.center().y + total * 0.5f;
  if (row == 2) top = r.min.y + total;
  const bool truncate = text.verticalOverflow == VerticalWrapMode::Truncate;
  // One font sets the baseline for all runs, so mixed faces stand level within a line.
  const FontAtlas& base = pieces.empty() ? ui.font() : *pieces.front().font;
  float y = top;
  for (const Line& l : lines) {
    const float height = l.size * spacing;
    // Splits the line's spare height evenly above and below the letters. Descent is negative:
    // height 24, ascent 18 and descent -4 leave 2, so the baseline lies 1 + 18 = 19 below the
    // line's top.
    const float baseline = y - (height - (base.ascent(l.size) - base.descent(l.size))) * 0.5f - base.ascent(l.size);
    y -= height;
    // Here y is already the line's lower edge. The first line is drawn even if it does not fit.
    if (truncate && y < r.min.y - 0.5f && &l != &lines.front()) break;
    float x = r.min.x;
    if (column == 1) x = r.center().x - l.width * 0.5f;
    if (column == 2) x = r.max.x - l.width;
    for (const Piece* p : l.pieces)
      x += p->space ? p->width : ui.DrawTextAt(*p->font, p->text, {x, baseline}, p->size, p->color, p->italic, p->bold);
  }
}

// A 3D object in a UI rectangle: its triangles turned by the view's yaw and pitch, fitted to the
// rectangle (orthographic), flat-lit from the front left and drawn far to near. Enough for the
// small things the item viewer shows; it needs no depth buffer, so it sits among the UI's quads.
void DrawModel(UiRenderer& ui, const ModelView& view, float scale, const Vector4& tint) {
  GameObject* root = view.model.get();
  if (!root) return;
  const Rect cr = view.GetCanvasRect();
  const Rect r{cr.min * scale, cr.max * scale};
  // Takes out the root's own placement in the world, so the view's angles alone decide how the
  // object stands.
  const Matrix4 toRoot = glm::inverse(root->transform().localToWorldMatrix());
  const Quaternion turn = Quat::Euler(view.pitchDegrees, view.yawDegrees, 0.0f);
  struct Tri {
    Vector3 p[3];
    Vector4 color;
    float depth;
  };
  std::vector<Tri> tris;
  Vector3 lo(1e9f), hi(-1e9f);
  const Vector3 light = glm::normalize(Vector3(-0.4f, 0.5f, 0.8f));
  for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>(true)) {
    const SharedMesh& mesh = renderer->mesh();
    if (!mesh || mesh->positions.empty()) continue;
    const Matrix4 m = toRoot * renderer->transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
    const Vector4 base = renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : Vector4(0.8f, 0.8f, 0.8f, 1.0f);
    const bool normals = mesh->normals.size() == mesh->positions.size();
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      Tri t;
      Vector3 n(0.0f);
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t index = mesh->indices[i + static_cast<std::size_t>(k)];
        if (index >= mesh->positions.size()) continue;
        t.p[k] = turn * Vector3(m * Vector4(mesh->positions[index], 1.0f));
        if (normals) n += turn * (normalMatrix * mesh->normals[index]);
        // Measured before the facing test, so hidden triangles count towards centre and size too.
        lo = glm::min(lo, t.p[k]);
        hi = glm::max(hi, t.p[k]);
      }
      if (!normals) n = glm::cross(t.p[1] - t.p[0], t.p[2] - t.p[0]);
      // Triangles without area, or normals that cancel out, have no direction to normalise.
      if (glm::length(n) < 1e-8f) continue;
      n = glm::normalize(n);
      if (n.z <= 0.0f) continue;  // facing away from the viewer
      const float shade = 0.35f + 0.65f * std::max(0.0f, glm::dot(n, light));
      t.color = Vector4(Vector3(base) * shade, 1.0f) * tint;
      t.depth = (t.p[0].z + t.p[1].z + t.p[2].z) / 3.0f;
      tris.push_back(t);
    }
  }
  if (tris.empty()) return;
  const Vector3 centre = (lo + hi) * 0.5f;
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 1e-4f);
  // Scales half the diagonal of the bounds to 0.48 of the shorter side, so the model stays inside.
  // A 100 × 200 rectangle and radius 2 give 24 pixels per unit, which puts the box's corners at
  // most 48 pixels from the middle.
  const float fit = 0.48f * std::min(r.width(), r.height()) / radius;
  // Larger z is nearer the viewer, so ascending order lets near triangles cover far ones.
  std::sort(tris.begin(), tris.end(), [](const Tri& a, const Tri& b) { return a.depth < b.depth; });
  const GlTexture& white = ui.textures().Get(std::shared_ptr<const Texture>());
  const Vector2 middle = r.center();
  for (const Tri& t : tris) {
    Vector2 p[3], uv[3];
    for (int k = 0; k < 3; ++k) {
      p[k] = middle + Vector2(t.p[k].x - centre.x, t.p[k].y - centre.y) * fit;
      uv[k] = Vector2(0.5f);
    }
    ui.DrawTriangle(white.id, p, uv, t.color);
  }
}

}  // namespace

void DrawUi(UiRenderer& ui, int width, int height) {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return;
  EventSystem* events = engine->FindSystem<EventSystem>();
  if (!events) return;
  ui.Begin(width, height);
  const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  for (Canvas* canvas : events->CanvasesInDrawOrder()) {
    if (!canvas->isActiveAndEnabled()) continue;
    const float scale = canvas->ScaleFactorFor(screen);
    for (Graphic* g : canvas->GraphicsInDrawOrder()) {
      const Vector4 c = ToVec(g->DrawColor());
      // Skipped before the clip is touched, which can save a flush.
      if (c.a <= 0.0f) continue;
      // Set anew for each graphic drawn, or the previous one's clip would stay in force.
      if (auto clip = g->ClipRect())
        ui.SetClip(UiRect{clip->min.x * scale, clip->min.y * scale, clip->width() * scale, clip->height() * scale});
      else
        ui.SetClip(std::nullopt);
      if (auto* img = dynamic_cast<Image*>(g)) {
        DrawImage(ui, *img, scale, c);
      } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        const Rect cr = raw->GetCanvasRect();
        const GlTexture& t = ui.textures().Get(raw->texture);
        Region(ui, t.id, cr.min.x * scale, cr.min.y * scale, cr.max.x * scale, cr.max.y * scale, raw->uvRect.min.x,
               1.0f - raw->uvRect.min.y, raw->uvRect.max.x, 1.0f - raw->uvRect.max.y, c);
      } else if (auto* txt = dynamic_cast<Text*>(g)) {
        DrawTextGraphic(ui, *txt, scale, c);
      } else if (auto* model = dynamic_cast<ModelView*>(g)) {
        DrawModel(ui, *model, scale, c);
      }
    }
  }
  // Sends out the last batch, which no later change of texture or clip would flush.
  ui.End();
}

}  // namespace engine
