/*
 * Keeps a slider's number in step with the bar and knob that show it. A value from code or from
 * the pointer goes through Set, which clamps it, stops if nothing changed, redraws and then
 * notifies. A press or drag becomes a canvas point, then a fraction of the track, then a value.
 * OnPointerDown has to run before OnDrag, since it stores the grab offset that UpdateDrag
 * subtracts.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetFillRect(RectTransform* fill) {
  fillRect_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handleRect_ = handle;
  UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
  // Set returns early when the value stays the same, yet its place on the track has moved: 5 sits
  // at 0.5 in 0..10 but at 0.25 in 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::ClampValue(float value) const {
  // std::clamp needs its low bound first, so the bounds are sorted and a range with min above max
  // works too.
  float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  // nearbyint rounds halves to even under the default rounding mode, as the original engine did.
  if (wholeNumbers_) v = std::nearbyint(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = ClampValue(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  // Runs last, so a listener that reads value() or the visuals sees the new state.
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  // An inverted range works as well: with min 10 and max 0, a value of 2.5 gives -7.5 / -10 =
  // 0.75.
  return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(minValue_ + (maxValue_ - minValue_) * Mathf::Clamp01(normalized));
}

int Slider::axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.get()) {
    auto* filled = fill->GetComponent<Image>();
    if (filled && filled->type == ImageType::Filled) {
      filled->SetFillAmount(n);
    } else {
      Vector2 lo = fill->anchorMin;
      Vector2 hi = fill->anchorMax;
      // For n = 0.25 the bar spans 0..0.25, or 0.75..1 when reversed; the other axis keeps its
      // anchors.
      lo[a] = reversed() ? 1.0f - n : 0.0f;
      hi[a] = reversed() ? 1.0f : n;
      fill->anchorMin = lo;
      fill->anchorMax = hi;
    }
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 lo = handle->anchorMin;
    Vector2 hi = handle->anchorMax;
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured against that same
// parent.
const RectTransform* Slider::TrackRect() const {
  if (const RectTransform* h = handleRect_.get(); h && h->parentRect()) return h->parentRect();
  if (const RectTransform* f = fillRect_.get(); f && f->parentRect()) return f->parentRect();
  return GetComponent<RectTransform>();
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  grabOffset_ = Vector2(0.0f);
  const Canvas* c = FindRootCanvas(gameObject());
  const RectTransform* handle = handleRect_.get();
  if (c && handle && handle->isActiveAndEnabled()) {
    const Vector2 p = c->ScreenToCanvas(data.position);
    const Rect knob = handle->GetCanvasRect();
    // Pressing 3 units right of the knob's centre stores 3; UpdateDrag takes it off again and so
    // works from the centre.
    if (knob.Contains(p)) grabOffset_ = p - knob.center();
  }
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
  const RectTransform* track = TrackRect();
  const Canvas* c = FindRootCanvas(gameObject());
  if (!track || !c) return;
  const Rect r = track->GetCanvasRect();
  const int a = axis();
  const float length = r.size()[a];
  if (length <= 0.0f) return;
  const Vector2 p = c->ScreenToCanvas(data.position) - grabOffset_;
  float n = Mathf::Clamp01((p[a] - r.min[a]) / length);
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

Vector2 Slider::PressPoint() const {
  if (const RectTransform* h = handleRect_.get(); h && h->isActiveAndEnabled()) return h->GetScreenRect().center();
  return Selectable::PressPoint();
}

}  // namespace engine
