#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider. The value is always clamped to the range and, with wholeNumbers, rounded to a whole
// number (halves to the even neighbour); onValueChanged is raised only when the value changes.
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
 public:
  Event<float> onValueChanged;

  // The bar that grows with the value (its anchors, or its fill amount when it is a filled image)
  // and the knob that moves with it. Both are placed inside their parents' rectangles.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);
  RectTransform* fillRect() const { return fillRect_.get(); }
  RectTransform* handleRect() const { return handleRect_.get(); }

  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection direction);

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or rounding re-clamps the value (raising onValueChanged if it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, /*notify=*/true); }
  void SetValueWithoutNotify(float value) { Set(value, /*notify=*/false); }
  // The value as 0..1 along the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  bool UseDragThreshold() const override { return false; }

 protected:
  // Press() presses the knob, which leaves the value where it is.
  Vector2 PressPoint() const override;

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateVisuals();
  // Moves the value to where the pointer is along the slider.
  void UpdateDrag(const PointerEventData& data);
  // The rectangle the knob (or the bar) travels in.
  const RectTransform* TrackRect() const;
  int axis() const;
  bool reversed() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  // Where on the knob it was grabbed (canvas units), so grabbing it does not make it jump.
  Vector2 grabOffset_{0.0f};
};

}  // namespace engine
