#pragma once
// Base of everything drawn on a canvas: a colour, whether pointers can hit it, and the alpha it
// ends up with once canvas groups and the state of its widget are taken into account.
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether pointers stop at this graphic. An invisible graphic (alpha 0) still stops them.
  bool raycastTarget = true;

  // The object's rectangle; null when the object has none (then nothing is drawn or hit).
  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  Rect GetCanvasRect() const;

  // The widget tint (pressed, disabled…) and the owner's show/hide state applied to `color`.
  Color StateColor() const;
  // StateColor with the alpha of the canvas groups above: what the renderer draws.
  Color DrawColor() const;
  float EffectiveAlpha() const { return DrawColor().a; }

  // The part of the canvas this graphic may draw in, when a RectMask2D above it clips it.
  std::optional<Rect> ClipRect() const;

  // Whether a canvas point hits this graphic: inside its rectangle (edges included) and inside
  // any clipping rectangle above it.
  virtual bool Raycast(Vector2 canvasPoint) const;

  // Set by the widget this graphic shows (a button's background, a toggle's checkmark).
  void SetTintSource(Selectable* source);
  Selectable* tintSource() const;
  // A toggle hides its checkmark this way; the graphic stays enabled and keeps its colour.
  void SetShownByOwner(bool shown) { shownByOwner_ = shown; }
  bool shownByOwner() const { return shownByOwner_; }

 private:
  // Held as a component so that this header needs no widget types.
  Ref<Component> tintSource_;
  bool shownByOwner_ = true;
};

}  // namespace engine
