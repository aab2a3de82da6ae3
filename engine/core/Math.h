#pragma once
// Vector and rotation maths for both layers. Conventions: metres, seconds, degrees at the API;
// +Y is up, an object's forward is its local +Z and its right is local +X.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
}  // namespace Vec3

namespace Mathf {
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Epsilon = 1.0e-5f;
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1.0e-6f * std::max(std::fabs(a), std::fabs(b)), 1.0e-6f);
}
// Wraps an angle in degrees into [-180, 180).
inline float WrapAngle(float degrees) {
  float a = std::fmod(degrees + 180.0f, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a - 180.0f;
}
}  // namespace Mathf

float Length(const Vector3& v);
float SqrLength(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
// Unit vector, or zero when v is (almost) zero.
Vector3 Normalized(const Vector3& v);
// Unsigned angle between two directions, degrees in [0, 180]; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);

// A half-line from `origin` along `direction` (unit length where a camera or query makes it).
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  Vector3 GetPoint(float distance) const;
};

namespace Quat {
inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
// Rotation about Y, then X, then Z applied to the object in that order of nesting
// (z first, x, then y), from Euler angles in degrees.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// The Euler angles (degrees, each in [0, 360)) that Euler() turns back into q.
Vector3 ToEuler(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z points along forward and whose +Y is as close to up as possible.
// A zero forward answers identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
}  // namespace Quat

}  // namespace engine
