/*
 * Works out a graphic's colour, clipping and hit area afresh on each call, from its own components
 * and its ancestors. Colour runs from the widget tint through the owner's flag to the canvas
 * groups' alpha, and hit tests use the same clip rectangle that limits drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return FindRootCanvas(gameObject()); }

void Graphic::SetTintSource(Selectable* source) { tintSource_ = source; }

Selectable* Graphic::tintSource() const { return static_cast<Selectable*>(tintSource_.get()); }

Rect Graphic::GetCanvasRect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->GetCanvasRect() : Rect{};
}

Color Graphic::StateColor() const {
  Color c = color;
  if (const Selectable* s = tintSource()) c = c * s->CurrentTint();
  // Comes after the tint, so no tint can make a hidden graphic visible again.
  if (!shownByOwner_) c.a = 0.0f;
  return c;
}

Color Graphic::DrawColor() const {
  Color c = StateColor();
  c.a *= CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

std::optional<Rect> Graphic::ClipRect() const {
  std::optional<Rect> clip;
  // Starts at the graphic's own object, so a mask beside it clips it too.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    const auto* mask = go.GetComponent<RectMask2D>();
    const auto* rt = go.GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rt) continue;
    const Rect r = rt->GetCanvasRect();
    if (!clip) {
      clip = r;
    } else {
      clip->min = glm::max(clip->min, r.min);
      clip->max = glm::min(clip->max, r.max);
    }
  }
  // Masks spanning 0..10 and 20..30 leave min 20 and max 10; raising max to 20 gives zero width
  // instead of a negative one.
  if (clip) clip->max = glm::max(clip->max, clip->min);  // disjoint masks leave nothing
  return clip;
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt || !rt->GetCanvasRect().Contains(canvasPoint)) return false;
  const auto clip = ClipRect();
  // Edges count as inside, so a clip of no size must be refused before Contains.
  return !clip || (!clip->empty() && clip->Contains(canvasPoint));
}

}  // namespace engine
