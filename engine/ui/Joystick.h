#pragma once
// The on-screen movement stick. A finger pressed on its rectangle pushes the knob toward the
// finger, at most to the rim; Value() is the push per axis, −1…1, with a length of at most 1
// (the rim). Lifting the finger, or hiding the stick, puts it back to zero. At the start of every
// frame it writes its value into InputAxes (horizontalAxis, verticalAxis).
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IAxisSource {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  // Pushes shorter than this (0..1 of the radius) count as none.
  float deadZone = 0.0f;
  // How far the knob travels, as a fraction of the radius.
  float handleRange = 1.0f;
  // Raised on every move of the finger on the stick (the tutorial waits for it).
  Event<> onDrag;

  // The knob; placed at the stick's centre plus the push.
  void SetHandle(RectTransform* handle) { handle_ = handle; }
  RectTransform* handle() const { return handle_.get(); }

  Vector2 Value() const { return value_; }
  // The pointer that holds the stick, or -1000 when none.
  int activePointer() const { return pointerId_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  bool UseDragThreshold() const override { return false; }
  void PublishAxes() override;

 private:
  static constexpr int kNoPointer = -1000;
  void Follow(const PointerEventData& data);
  void Release();

  Ref<RectTransform> handle_;
  Vector2 value_{0.0f};
  int pointerId_ = kNoPointer;
};

}  // namespace engine
