#pragma once
// Routes pointers (mouse and touches) to the UI. For each event it finds the top-most graphic
// under the point: canvases by sorting order (then the later-made canvas on top), and within a
// canvas the graphic drawn last (later siblings draw over earlier ones, children over parents).
// Only active, enabled graphics with raycastTarget count, and none below a canvas group that
// does not block raycasts. The event then goes to the hit object or its nearest parent with a
// handler for it.
//
// Presses and releases follow the usual rules: the release goes to the object that took the
// press; a click needs the release over that same object; a drag begins once the pointer has
// moved dragThreshold pixels (at once for handlers that opt out) and, when the drag is taken by
// another object than the press (a list under a button), the press is released without a click.
//
// It also keeps the list of live canvases (the renderer draws them in CanvasesInDrawOrder) and
// asks the on-screen stick and look pad to publish their axes at the start of every frame.
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Canvas;

// A widget that writes InputAxes values once per frame, before the frame's updates.
class IAxisSource {
 public:
  virtual ~IAxisSource() = default;
  virtual void PublishAxes() = 0;
};

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
};

class EventSystem final : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;
  // The pointer used by Selectable::Press; it never hovers.
  static constexpr int kSimulatedPointerId = -2;

  static EventSystem& Current();

  // Pointer input, screen pixels (origin bottom-left, y up). A touch (id >= 0) is forgotten when
  // it is released; the mouse keeps hovering until PointerLeave.
  void PointerDown(int pointerId, Vector2 screenPoint, PointerButton button = PointerButton::Left);
  void PointerMove(int pointerId, Vector2 screenPoint);
  void PointerUp(int pointerId, Vector2 screenPoint);
  // The pointer left the window (or the touch was cancelled): a press ends without a click.
  void PointerLeave(int pointerId);
  // The mouse wheel turned over the point: goes to the nearest scroll handler there.
  void Scroll(int pointerId, Vector2 screenPoint, Vector2 wheelDelta);
  // Down and up at one point.
  void Click(int pointerId, Vector2 screenPoint);

  // A click delivered straight to an object, as if a pointer were pressed and released at
  // `screenPoint` over it (no ray cast). Answers whether a click handler received it.
  bool SendClick(GameObject& target, Vector2 screenPoint);

  // The top-most raycast target under a screen point.
  RaycastResult Raycast(Vector2 screenPoint) const;
  // Whether the pointer is over a raycast target of the UI now (the window uses it to keep mouse
  // look off the buttons).
  bool IsPointerOverUI(int pointerId) const;
  bool IsPressed(int pointerId) const;

  // Pixels a pressed pointer has to move before a drag begins.
  float dragThreshold = 10.0f;

  // Canvases register themselves while enabled.
  void RegisterCanvas(Canvas& canvas);
  void UnregisterCanvas(Canvas& canvas);
  // Root canvases, first drawn first (lowest sorting order, then the earlier-made one).
  std::vector<Canvas*> CanvasesInDrawOrder() const;

  void RegisterAxisSource(IAxisSource& source);
  void UnregisterAxisSource(IAxisSource& source);

  void FrameBegin() override;

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Ref<GameObject> drag;
    std::vector<Ref<GameObject>> hovered;  // the hit object and its parents
  };

  PointerState& StateOf(int pointerId, PointerButton button);
  void UpdateHover(PointerState& state, GameObject* hit);
  void ReleasePress(PointerState& state, GameObject* hit, bool allowClick);

  std::map<int, PointerState> pointers_;
  std::vector<Canvas*> canvases_;
  std::vector<IAxisSource*> axisSources_;
};

}  // namespace engine
