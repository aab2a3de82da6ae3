/*
 * Keeps a tree of local poses and works out world poses lazily. Setters change local values and
 * call MarkDirty, which flags the whole subtree and gives each node a new version; the next world
 * read climbs to the parents and refills the cache. World setters convert through the parent into
 * local values first, so the local pose stays the single source of truth. SetParent and the
 * sibling calls change the tree itself.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Shared by all transforms, and starts at 1 like version_ does, so the first change anywhere hands
// out 2.
std::atomic<std::uint64_t> versionCounter{1};
std::uint64_t NextVersion() { return ++versionCounter; }
}  // namespace

std::uint64_t Transform::LatestVersion() { return versionCounter.load(std::memory_order_relaxed); }

void Transform::MarkDirty() {
  // Every descendant's world pose follows; children already dirty were marked with theirs.
  dirty_ = true;
  // Taken for each node rather than once per subtree, so a parent's number is lower than those its
  // descendants get in the same pass.
  version_ = NextVersion();
  for (Transform* c : children_) c->MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    // Applied right to left: scale, then rotation, then translation. Another order would let the
    // scale stretch the offset from the parent.
    Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.0f), localScale_);
    if (parent_) {
      world_ = parent_->localToWorldMatrix() * local;
      // Rotation is carried separately because a matrix with scale in it gives no clean
      // quaternion. The parent's cache was refilled one line up, so this call climbs no further.
      worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return world_;
}

// Inverted anew on each call; only the forward matrix is cached.
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  // Called for its side effect: it refreshes worldRotation_ when the pose is dirty.
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent times local, so the local one is the parent's inverse times q, in
  // that order.
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::lossyScale() const {
  const Matrix4& m = localToWorldMatrix();
  // The first three columns are the scaled axes, so their lengths are the scale. Lengths carry no
  // sign: a local scale of -2 on a root reads as 2.
  return {glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))};
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  MarkDirty();
}

Vector3 Transform::forward() const { return rotation() * Vec3::forward; }
Vector3 Transform::right() const { return rotation() * Vec3::right; }
Vector3 Transform::up() const { return rotation() * Vec3::up; }

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays as it
  // is.
  if (SqrLength(dir) < 1.0e-12f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = Quat::Euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Quaternion q = Quat::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
  // TransformDirection only rotates, so an offset of 1 moves one world unit whatever the scale.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::DetachFromParent() {
  // Changes only the links; local values and the dirty flag are left to the caller.
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return true;
  if (newParent && newParent->IsChildOf(*this)) return false;
  // The world pose must be read before Reparent, since afterwards it would be derived from the new
  // parent.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  owner_.Reparent(newParent);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
      const Vector3 ps = parent_->lossyScale();
      // A world scale of 2 under a parent scaled 4 becomes 0.5. An axis the parent flattens to 0
      // gets 0 instead of a division by zero.
      localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  MarkDirty();
  return true;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // "Arm/Hand" takes the first child named Arm, then looks for Hand below it; it does not go back
  // to try a second Arm. A trailing slash is ignored, and an empty path gives nullptr.
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.RootIndex();
  const auto& s = parent_->children_;
  return static_cast<std::size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index is clamped after the removal: in A, B, C, moving A to 2 or to 9 gives B, C, A.
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
}

}  // namespace engine
