/*
 * Turns a view-projection matrix into six planes and tests boxes and spheres against them, and
 * projects boxes to rectangles of the picture. Both serve culling: the planes reject what lies
 * outside the view, while the rectangles can be intersected and joined to narrow it further. The
 * box helpers at the end work in the boxes' own space and need no matrix.
 */
#include "engine/graphics/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& m) {
  // Rows of the matrix (glm is column-major: m[column][row]).
  auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  // A point is inside when -w <= x <= w in clip space, and likewise for y and z, so each plane is
  // the w row plus or minus another row.
  const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    const float len = Length(Vector3(planes[i]));
    // Unit normals make the plane value a true distance, which the sphere test needs to compare it
    // with a radius.
    planes_[i] = len > 0.0f ? planes[i] / len : planes[i];
  }
}

bool Frustum::Intersects(const Mesh::Bounds& box) const {
  const Vector3 c = box.center(), e = box.extents();
  for (const Vector4& p : planes_) {
    const Vector3 n(p);
    // How far the box extends along the normal: n (0.6, 0.8, 0) with e (1, 2, 1) gives 2.2, so the
    // box fails only when its centre is more than 2.2 behind the plane.
    const float reach = std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z;
    if (glm::dot(n, c) + p.w + reach < 0.0f) return false;
  }
  return true;
}

bool Frustum::Intersects(const Vector3& centre, float radius) const {
  for (const Vector4& p : planes_)
    if (glm::dot(Vector3(p), centre) + p.w + radius < 0.0f) return false;
  return true;
}

ScreenRect ScreenRect::Intersection(const ScreenRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

ScreenRect ScreenRect::Union(const ScreenRect& o) const {
  // Empty rectangles may have inverted edges, which would stretch the result if they entered the
  // min and max.
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

ScreenRect ProjectBounds(const Mesh::Bounds& box, const Matrix4& viewProjection) {
  // Starts inverted so corners can only widen it. A box spanning x 1.2 to 1.5 gives 1 to 1.5,
  // clipped to 1 to 1, which is empty.
  ScreenRect r{1.0f, 1.0f, -1.0f, -1.0f};
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
    const Vector4 clip = viewProjection * Vector4(corner, 1.0f);
    // A corner at or behind the eye's plane has no place in the picture.
    if (clip.w <= 1.0e-4f) return ScreenRect::Full();
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    r.x0 = std::min(r.x0, x);
    r.y0 = std::min(r.y0, y);
    r.x1 = std::max(r.x1, x);
    r.y1 = std::max(r.y1, y);
  }
  return r.Intersection(ScreenRect::Full());
}

bool Overlaps(const Mesh::Bounds& a, const Mesh::Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z &&
         b.min.z < a.max.z;
}

// Faces count as inside, so a point on a face shared by two boxes is in both.
bool Contains(const Mesh::Bounds& box, const Vector3& p) {
  return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
         p.z <= box.max.z;
}

float SqrDistance(const Mesh::Bounds& box, const Vector3& point) {
  const Vector3 nearest = glm::clamp(point, box.min, box.max);
  return SqrLength(point - nearest);
}

}  // namespace engine
