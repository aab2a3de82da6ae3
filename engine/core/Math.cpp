/*
 * Implements the vector and quaternion helpers on top of GLM, taking and returning degrees and
 * converting to radians only around the GLM calls. Most directions pass through Normalized, which
 * turns a near-zero vector into zero instead of dividing by its length. The macro must come before
 * the includes, because GLM's gtx headers refuse to compile without it.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "engine/core/Math.h"

#include <glm/gtx/norm.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

float Length(const Vector3& v) { return glm::length(v); }
float SqrLength(const Vector3& v) { return glm::length2(v); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector3 Normalized(const Vector3& v) {
  const float len = glm::length(v);
  return len > Mathf::Epsilon ? v / len : Vec3::zero;
}

float Angle(const Vector3& from, const Vector3& to) {
  const float denom = std::sqrt(glm::length2(from) * glm::length2(to));
  if (denom < 1.0e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float dot = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 delta = target - current;
  const float dist = glm::length(delta);
  // The zero test matters for a negative maxDistance, which moves away from target: without it,
  // equal points would divide by zero.
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

Vector3 Ray::GetPoint(float distance) const { return origin + Normalized(direction) * distance; }

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

namespace Quat {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Normalized(axis));
}

Quaternion Euler(float x, float y, float z) {
  // ToEuler reads its angles from this exact product, so the two must change together.
  return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}

Vector3 ToEuler(const Quaternion& qIn) {
  const Quaternion q = glm::normalize(qIn);
  // Rotation matrix of q = Ry * Rx * Rz; read the angles back from its entries.
  const glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y;
  float z;
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap360 = [](float radians) {
    float d = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
  };
  return {wrap360(x), wrap360(y), wrap360(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = Normalized(forward);
  if (f == Vec3::zero) return identity;
  // The columns of m are the images of local X, Y and Z, so the cross products must keep this
  // order to stay right-handed.
  Vector3 r = glm::cross(up, f);
  if (SqrLength(r) < 1.0e-12f) {
    // forward is parallel to up: pick any right vector perpendicular to forward.
    r = glm::cross(std::fabs(f.x) < 0.9f ? Vec3::right : Vec3::forward, f);
  }
  r = Normalized(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value. Rotations closer than about 0.16
  // degrees count as equal, which makes RotateTowards land exactly on its target.
  const float dot = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return dot > 1.0f - 1.0e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDegrees 30, this interpolates by one third.
  return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  return glm::rotation(Normalized(from), Normalized(to));
}

}  // namespace Quat
}  // namespace engine
