/*
 * Resolves a rectangle to canvas units by walking up the parent chain. Resolve() asks its parent
 * for a Frame first, then adds its own anchors, offset and scale; sizes, rectangles and point
 * conversions all read that result. Nothing is cached, so a changed field or reparenting shows in
 * the next call, and each call costs one step per ancestor. SetCanvasPosition() runs the same
 * formula backwards to find anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  return *go->AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 newSize) {
  anchorMin = anchor;
  anchorMax = anchor;
  sizeDelta = newSize;
}

void RectTransform::Stretch() {
  anchorMin = Vector2(0.0f);
  anchorMax = Vector2(1.0f);
  anchoredPosition = Vector2(0.0f);
  sizeDelta = Vector2(0.0f);
}

// Looks at the direct parent only: a parent object without a RectTransform ends the chain, and
// this rectangle then resolves as a root.
RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return FindRootCanvas(gameObject()); }

RectTransform::Frame RectTransform::ParentFrame() const {
  if (const RectTransform* parent = parentRect()) return parent->Resolve();
  // The top of a UI tree: nothing to place it in but the point (0, 0).
  return Frame{};
}

// With a parent 200 wide and pivot 0.5, parentMin is -100; anchors 0 and 1 give a = -100 and b =
// 100, and an own pivot of 0.25 lands at -50.
Vector2 RectTransform::AnchorReference(const Frame& parent) const {
  const Vector2 parentMin = -parent.pivot * parent.size;
  const Vector2 a = parentMin + anchorMin * parent.size;
  const Vector2 b = parentMin + anchorMax * parent.size;
  return a + (b - a) * pivot;
}

RectTransform::Frame RectTransform::Resolve() const {
  Frame f;
  f.pivot = pivot;
  const RectTransform* parent = parentRect();
  if (!parent) {
    // Reached only without a parent rectangle, so a canvas nested under another rectangle is
    // placed by its anchors like any other object.
    if (const auto* c = gameObject().GetComponent<Canvas>()) {
      // A canvas covers the whole screen; its own anchors and scale do not apply.
      f.size = c->size();
      f.origin = f.pivot * f.size;
      f.scale = Vector2(1.0f);
      return f;
    }
  }
  const Frame pf = parent ? parent->Resolve() : Frame{};
  f.size = (anchorMax - anchorMin) * pf.size + sizeDelta;
  f.origin = pf.origin + pf.scale * (AnchorReference(pf) + anchoredPosition);
  // The own scale enters after the origin is computed: it resizes this rectangle and its children
  // around the pivot but never shifts the pivot itself.
  const Vector3& s = transform().localScale();
  f.scale = pf.scale * Vector2(s.x, s.y);
  return f;
}

Vector2 RectTransform::size() const { return Resolve().size; }

Rect RectTransform::GetCanvasRect() const { return Resolve().rect(); }

Rect RectTransform::GetScreenRect() const {
  const Rect r = GetCanvasRect();
  const Canvas* c = canvas();
  if (!c) return r;
  return Rect{c->CanvasToScreen(r.min), c->CanvasToScreen(r.max)};
}

Vector2 RectTransform::canvasScale() const { return Resolve().scale; }

void RectTransform::SetCanvasPosition(Vector2 canvasPoint) {
  const Frame pf = ParentFrame();
  // A collapsed axis (scale 0) divides by 1 instead, which keeps infinities and NaN out of
  // anchoredPosition.
  const Vector2 safeScale(pf.scale.x != 0.0f ? pf.scale.x : 1.0f, pf.scale.y != 0.0f ? pf.scale.y : 1.0f);
  anchoredPosition = (canvasPoint - pf.origin) / safeScale - AnchorReference(pf);
}

Vector2 RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
  const Frame f = Resolve();
  const Vector2 safeScale(f.scale.x != 0.0f ? f.scale.x : 1.0f, f.scale.y != 0.0f ? f.scale.y : 1.0f);
  return (canvasPoint - f.origin) / safeScale;
}

}  // namespace engine
