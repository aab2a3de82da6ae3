#pragma once
// Stacks the active children of its object from the top down, in sibling order, each at its own
// height, with padding and spacing; optionally stretches them across the width and makes its own
// rectangle as tall as the stack (a list whose rows are added at run time). Arranges after
// every frame's moves, and at once on Arrange().
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class VerticalLayoutGroup : public Component {
 public:
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  // Sets this rectangle's height to the stack's (keep its anchors' vertical span at zero).
  bool fitHeightToContent = false;

  void Arrange();
  // The stack's height with padding, canvas units of this rectangle.
  float contentHeight() const;

  void LateUpdate() override { Arrange(); }
};

// Lines up the active children of its object from left to right in sibling order, each at its own
// width, centred as a row in its rectangle (the inventory strip). Arranges after every frame's
// moves, and at once on Arrange().
class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0.0f;

  void Arrange();
  // The row's width, canvas units of this rectangle.
  float contentWidth() const;

  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
