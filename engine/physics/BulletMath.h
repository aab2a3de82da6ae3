#pragma once
// Conversions between our maths types and Bullet's. Only .cpp files of this folder include it.
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine::bullet {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform MakeTransform(const Quaternion& rotation, const Vector3& position) {
  return btTransform(ToBt(rotation), ToBt(position));
}
inline btTransform MakeTransform(const Vector3& position) {
  return btTransform(btQuaternion::getIdentity(), ToBt(position));
}

}  // namespace engine::bullet
