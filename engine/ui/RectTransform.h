#pragma once
// Where a UI object sits: a rectangle placed relative to its parent's rectangle by anchors, a
// pivot, an offset and a size difference, the same way for every screen size. The object's
// Transform contributes only its local scale (around the pivot); its position is not used.
//
// Canvas coordinates: units of the canvas's reference resolution, origin at the bottom-left
// corner of the canvas, y up.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  // Normalised corners of the parent's rectangle that this one's corners follow.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // Normalised point of this rectangle that anchoredPosition places and that scaling keeps put.
  Vector2 pivot{0.5f, 0.5f};
  // Offset of the pivot from the anchors' reference point, canvas units.
  Vector2 anchoredPosition{0.0f, 0.0f};
  // Size minus the size of the anchors' span (the plain size when both anchors coincide).
  Vector2 sizeDelta{100.0f, 100.0f};

  // A new object with a rectangle, under `parent` (which may be null).
  static RectTransform& Create(std::string name, Transform* parent = nullptr);
  // Under the object of `parent` (its canvas or rectangle, say).
  static RectTransform& Create(std::string name, Component& parent) { return Create(std::move(name), &parent.transform()); }
  // The object's rectangle, added when missing. Call while building, not from widget callbacks.
  static RectTransform& Of(GameObject& object);

  // Both anchors at one point, with the given size.
  void SetAnchor(Vector2 anchor, Vector2 size);
  // Anchors on the parent's corners: the rectangle fills the parent, inset by nothing.
  void Stretch();

  // The rectangle of the parent object, or null at the top of a UI tree.
  RectTransform* parentRect() const;
  // The top-most canvas this object is drawn on (searching itself and its parents), or null.
  Canvas* canvas() const;

  // Size in this rectangle's own units (before the scales of it and its parents).
  Vector2 size() const;
  // The rectangle on its canvas, with every scale along the parent chain applied.
  Rect GetCanvasRect() const;
  // The same in screen pixels (needs a canvas; without one canvas units are taken as pixels).
  Rect GetScreenRect() const;
  // Canvas units per own unit (the product of the local scales along the chain).
  Vector2 canvasScale() const;

  // Moves the rectangle so that its pivot lands on a canvas point (changes anchoredPosition).
  void SetCanvasPosition(Vector2 canvasPoint);
  // A canvas point relative to this rectangle's pivot, in its own units.
  Vector2 CanvasToLocal(Vector2 canvasPoint) const;

  // The resolved placement of one rectangle; exposed for the renderer and tests.
  struct Frame {
    Vector2 origin{0.0f};  // the pivot, canvas units
    Vector2 scale{1.0f};   // canvas units per own unit
    Vector2 size{0.0f};    // own units
    Vector2 pivot{0.0f};
    Rect rect() const { return Rect{origin - scale * (pivot * size), origin + scale * ((Vector2(1.0f) - pivot) * size)}; }
  };
  Frame Resolve() const;

 private:
  // Where the anchors put the pivot, in the parent's units relative to the parent's pivot.
  Vector2 AnchorReference(const Frame& parent) const;
  Frame ParentFrame() const;
};

}  // namespace engine
