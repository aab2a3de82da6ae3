/*
 * Scrolls by moving the content's pivot on the canvas while the viewport stays put. Drags and
 * wheel steps are turned into canvas units and go through ScrollBy(), which drops the locked axes,
 * moves the content and calls Clamp(). Clamp() compares both canvas rectangles and shifts the
 * content back by the gap; it also runs in LateUpdate(), so changes in size are corrected without
 * a scroll. The normalized position is derived from the same rectangles and not stored.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return GetComponent<RectTransform>();
}

namespace {
// How far the content must move along one axis to leave no gap (positive: move up/right).
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool alignToMax) {
  const float contentSize = contentMax - contentMin;
  const float viewSize = viewMax - viewMin;
  // Content that fits is pinned to one edge: the top for vertical use, the left for horizontal.
  if (contentSize <= viewSize) return alignToMax ? viewMax - contentMax : viewMin - contentMin;
  // With a view of 0 to 100 and content from -80 to 70, the gap at the upper end is 30, and moving
  // by +30 gives -50 to 100.
  if (contentMax < viewMax) return viewMax - contentMax;
  if (contentMin > viewMin) return viewMin - contentMin;
  return 0.0f;
}
}  // namespace

void ScrollRect::Clamp() {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->GetCanvasRect();
  const Rect vr = v->GetCanvasRect();
  Vector2 fix(0.0f);
  if (horizontal) fix.x = Correction(cr.min.x, cr.max.x, vr.min.x, vr.max.x, /*alignToMax=*/false);
  if (vertical) fix.y = Correction(cr.min.y, cr.max.y, vr.min.y, vr.max.y, /*alignToMax=*/true);
  // Shifting the pivot by the gap shifts the whole rectangle by as much, since its size and scale
  // do not change.
  if (fix != Vector2(0.0f)) c->SetCanvasPosition(c->Resolve().origin + fix);
}

void ScrollRect::ScrollBy(Vector2 canvasDelta) {
  RectTransform* c = content_.get();
  if (!c) return;
  if (!horizontal) canvasDelta.x = 0.0f;
  if (!vertical) canvasDelta.y = 0.0f;
  c->SetCanvasPosition(c->Resolve().origin + canvasDelta);
  Clamp();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  const Canvas* canvas = FindRootCanvas(gameObject());
  // Pointer movement comes in screen pixels: at a scale factor of 2, a drag of 10 pixels moves the
  // content 5 units, so it keeps up with the finger.
  ScrollBy(data.delta / (canvas ? canvas->scaleFactor() : 1.0f));
}

void ScrollRect::OnScroll(PointerEventData& data) {
  // The wheel turned away moves the list up, revealing what is above, as lists scroll.
  ScrollBy(Vector2(data.scrollDelta.x, -data.scrollDelta.y) * scrollSensitivity);
}

float ScrollRect::verticalNormalizedPosition() const {
  const RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return 1.0f;
  const Rect cr = c->GetCanvasRect();
  const Rect vr = v->GetCanvasRect();
  const float travel = cr.height() - vr.height();
  if (travel <= 0.0f) return 1.0f;
  // With a view from 0 to 100 and content 300 high, travel is 200: a content bottom at -200 gives
  // 1 (top), at 0 gives 0.
  return Mathf::Clamp01((vr.min.y - cr.min.y) / travel);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  RectTransform* c = content_.get();
  const RectTransform* v = viewport();
  if (!c || !v) return;
  const Rect cr = c->GetCanvasRect();
  const Rect vr = v->GetCanvasRect();
  const float travel = cr.height() - vr.height();
  if (travel <= 0.0f) return;
  // The inverse of the getter: position 0.25 with a travel of 200 puts the content's bottom 50
  // units below the view's.
  const float targetMin = vr.min.y - Mathf::Clamp01(position) * travel;
  c->SetCanvasPosition(c->Resolve().origin + Vector2(0.0f, targetMin - cr.min.y));
}

}  // namespace engine
