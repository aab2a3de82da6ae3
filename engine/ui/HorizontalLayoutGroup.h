#pragma once
// Lines up the active children of its object from left to right in sibling order, each at its own
// width, centred as a row in its rectangle (the inventory strip). Arranges after every frame's
// moves, and at once on Arrange().
#include "engine/core/Component.h"

namespace engine {

class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0.0f;

  void Arrange();
  // The row's width, canvas units of this rectangle.
  float contentWidth() const;

  void LateUpdate() override { Arrange(); }
};

}  // namespace engine
