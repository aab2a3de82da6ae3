#pragma once
// The look area: dragging a finger over it turns the view. The drag movement since the previous
// frame, in canvas units times the sensitivity, is written at the start of every frame into
// InputAxes (horizontalAxis, verticalAxis; "H" and "Y"), so the values are per-frame deltas like
// a mouse's; a finger at rest or lifted gives 0.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class LookPad : public Component,
                public IPointerDownHandler,
                public IDragHandler,
                public IPointerUpHandler,
                public IAxisSource {
 public:
  std::string horizontalAxis = "H";
  std::string verticalAxis = "Y";
  float sensitivity = 1.0f;
  // Raised on every move of the finger on the pad (the tutorial waits for it).
  Event<> onDrag;

  // The value written at the start of this frame.
  Vector2 Value() const { return value_; }
  bool isDragged() const { return pointerId_ != kNoPointer; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  bool UseDragThreshold() const override { return false; }
  void PublishAxes() override;

 private:
  static constexpr int kNoPointer = -1000;
  void Release();

  Vector2 pending_{0.0f};  // canvas units moved since the last frame began
  Vector2 value_{0.0f};
  int pointerId_ = kNoPointer;
};

}  // namespace engine
