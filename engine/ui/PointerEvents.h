#pragma once
// What a pointer event carries and the handler interfaces a component implements to receive
// one. The event system delivers each event to the object under the pointer or, when that object
// has no component for it, to the nearest parent that has (see EventSystem.h).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
  // Touches count from 0; the mouse is kMousePointerId.
  int pointerId = 0;
  PointerButton button = PointerButton::Left;
  // Screen pixels, origin bottom-left, y up.
  Vector2 position{0.0f};
  // Movement since the previous event of this pointer, screen pixels.
  Vector2 delta{0.0f};
  Vector2 pressPosition{0.0f};
  bool dragging = false;
  // Mouse wheel movement of a scroll event (lines; +y away from the player).
  Vector2 scrollDelta{0.0f};
  // The object the ray cast hit (not necessarily the one handling the event).
  Ref<GameObject> pointerCurrentRaycast;
  // The object that received the pointer-down (or would receive the click), while pressed.
  Ref<GameObject> pointerPress;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // Sent to the object that received the pointer-down, wherever the pointer is released.
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Pressed and released on the same object.
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Every move of a pressed pointer once the drag has begun.
  virtual void OnDrag(PointerEventData& data) = 0;
  // A drag normally begins only after the pointer moved the drag threshold; sliders and sticks
  // follow the finger from the first pixel.
  virtual bool UseDragThreshold() const { return true; }
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace engine
