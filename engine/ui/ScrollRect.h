#pragma once
// A viewport over taller (or wider) content that a finger drags or the mouse wheel scrolls, kept
// so that the content never leaves an empty gap: content shorter than the viewport stays at its
// top (left); longer content stops at its ends. Clipping is a RectMask2D on the viewport.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  // Canvas units per wheel line.
  float scrollSensitivity = 40.0f;

  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* content() const { return content_.get(); }
  // The visible window; the scroll rect's own rectangle when not set.
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* viewport() const;

  // 1 at the top, 0 at the bottom (1 when everything fits).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  // Moves the content by a canvas-unit offset, then keeps it in bounds.
  void ScrollBy(Vector2 canvasDelta);
  // Keeps the content in bounds (after rows were added or removed).
  void Clamp();

  void OnBeginDrag(PointerEventData&) override {}
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData&) override {}
  void OnScroll(PointerEventData& data) override;
  void LateUpdate() override { Clamp(); }

 private:
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
};

}  // namespace engine
