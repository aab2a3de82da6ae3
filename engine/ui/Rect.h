#pragma once
// Axis-aligned rectangle by its corners. UI rectangles are in canvas units with the origin at the
// bottom-left corner and y pointing up; sprite rectangles are in texture pixels.
#include "engine/core/Math.h"

namespace engine {

struct Rect {
  Vector2 min{0.0f};
  Vector2 max{0.0f};

  static Rect FromPositionSize(Vector2 position, Vector2 size) { return Rect{position, position + size}; }

  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return width() <= 0.0f || height() <= 0.0f; }
  // Edges count as inside, so a touch on the border of a button still hits it.
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
