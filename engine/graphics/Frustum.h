#pragma once
// The volume a camera (or a lamp's shadow) sees, as six planes taken from its view-projection
// matrix, and the picture rectangle a box covers. Clip depth runs -1..1, as OpenGL has it.
#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Matrix4& viewProjection);

  // Conservative: true for a box or sphere that may show, false only when it surely does not.
  bool Intersects(const Mesh::Bounds& box) const;
  bool Intersects(const Vector3& centre, float radius) const;

 private:
  // Left, right, bottom, top, near, far; each (normal, d) with dot(normal, p) + d >= 0 inside.
  Vector4 planes_[6]{};
};

// A rectangle of the picture in normalised device coordinates (-1..1 both ways).
struct ScreenRect {
  float x0 = -1.0f, y0 = -1.0f, x1 = 1.0f, y1 = 1.0f;
  static ScreenRect Full() { return {}; }
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool Contains(const ScreenRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
  bool Overlaps(const ScreenRect& o) const { return o.x0 < x1 && x0 < o.x1 && o.y0 < y1 && y0 < o.y1; }
  ScreenRect Intersection(const ScreenRect& o) const;
  ScreenRect Union(const ScreenRect& o) const;
};

// The part of the picture the box covers, clipped to the picture; the whole picture when the box
// reaches behind the eye (it may then cover anything).
ScreenRect ProjectBounds(const Mesh::Bounds& box, const Matrix4& viewProjection);

// Whether the boxes share some volume (merely touching faces do not count).
bool Overlaps(const Mesh::Bounds& a, const Mesh::Bounds& b);
bool Contains(const Mesh::Bounds& box, const Vector3& point);
// The squared distance from the point to the nearest point of the box (0 inside).
float SqrDistance(const Mesh::Bounds& box, const Vector3& point);

}  // namespace engine
