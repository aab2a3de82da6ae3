#pragma once
// Position, rotation and scale of a game object, local to its parent, with the world values
// derived on demand (cached until something up the hierarchy moves).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // World space.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
  Vector3 lossyScale() const;

  // Local space (relative to the parent; world space for a root).
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;

  // Turns so that forward points at the world point (up as the hint for the roll).
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void Translate(const Vector3& offset, Space relativeTo = Space::Self);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  const Matrix4& localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents (nullptr makes it a root of its scene). With worldPositionStays the world pose is
  // kept; otherwise the local values are kept. Refuses to make a transform its own descendant.
  bool SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // Child by name, or a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform& other) const;  // true for itself too
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  // Grows whenever this transform's world pose may have changed; colliders and the renderer
  // compare it with what they last saw.
  std::uint64_t version() const { return version_; }
  // The newest version handed to any transform: unchanged means nothing anywhere has moved.
  static std::uint64_t LatestVersion();

 private:
  friend class GameObject;
  friend class Engine;
  void MarkDirty();
  void DetachFromParent();

  GameObject& owner_;
  Vector3 localPosition_{0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4 world_{1.0f};
  mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable bool dirty_ = true;
  std::uint64_t version_ = 1;
};

}  // namespace engine
