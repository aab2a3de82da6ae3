#pragma once
// The root of a UI tree, drawn over the world and scaled with the screen: layouts are made for a
// reference resolution and the whole canvas is scaled to the actual screen, following its width,
// its height or a mix of both. A canvas inside another canvas's tree is part of that tree (its own
// scaling and sorting are not used).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  // The screen size the layout is made for, in canvas units.
  Vector2 referenceResolution{1920.0f, 1080.0f};
  // 0 follows the screen's width, 1 its height; values between mix them (logarithmically).
  float matchWidthOrHeight = 0.0f;
  // Higher orders are drawn later, on top, and are hit first by pointers.
  int sortingOrder = 0;

  // Screen pixels per canvas unit for a screen of that size, in pixels.
  float ScaleFactorFor(Vector2 screenSize) const;
  // The same for the current screen.
  float scaleFactor() const;
  // The canvas in canvas units: the screen divided by the scale factor.
  Vector2 size() const;

  Vector2 ScreenToCanvas(Vector2 screenPoint) const;
  Vector2 CanvasToScreen(Vector2 canvasPoint) const;

  // True when no canvas sits above this one in the hierarchy.
  bool isRootCanvas() const;
  // Every drawable graphic of the tree (active and enabled), in the order they are drawn:
  // depth first, parents before children, earlier siblings before later ones.
  std::vector<Graphic*> GraphicsInDrawOrder() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

namespace engine {
// The top-most canvas above an object (itself included), or null when it is on no canvas.
Canvas* FindRootCanvas(const GameObject& object);
}  // namespace engine
