#pragma once
// Base of every collider. A collider takes part in collision while it is active and enabled:
// enabling it puts it into the physics world, disabling it (or deactivating or destroying its
// object) takes it out. Its layer and tag are those of its object; its shape follows the
// object's world pose and scale.
//
// A collider that is a trigger blocks nothing (rays pass through unless asked to hit triggers;
// the character controller walks through it) and reports who is inside it instead: see
// PhysicsWorld.h for when OnTriggerEnter / OnTriggerExit are called.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  // May change at any time; the trigger volume's enter/leave follow at the next physics step.
  void SetIsTrigger(bool trigger);

  // Offset of the shape from the object's origin, in the object's local space (metres).
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);

  int layer() const;

  // The world-space box around the shape; a zero box at the object's position while the
  // collider has no shape (disabled before it ever was in the world, or an empty mesh).
  Bounds bounds() const;

  // The nearest enabled Rigidbody on this object or its ancestors, or null.
  Rigidbody* attachedRigidbody() const;
  // Whether this collider counts as moving for trigger volumes (see PhysicsWorld.h).
  bool isMoving() const;
  // In the physics world now (active, enabled and with a shape).
  bool inWorld() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape for the object's world scale `scale`; null when there is nothing to collide with.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
  // Rotation of the shape: the object's (false) or always upright (true).
  virtual bool keepsUpright() const { return false; }
  // Moving whether or not a Rigidbody is attached.
  virtual bool alwaysMoving() const { return false; }
  // Call after a setting that changes the shape.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class CharacterController;

  bool isTrigger_ = false;
  Vector3 center_{0.0f};

  // Owned by PhysicsWorld while registered; kept between registrations.
  std::unique_ptr<btCollisionObject> object_;
  std::unique_ptr<btCollisionShape> shape_;
  PhysicsWorld* world_ = nullptr;  // set while registered
  std::size_t slot_ = 0;           // index in the world's list
  std::uint64_t seenVersion_ = 0;  // transform version the shape was placed for
  Vector3 seenScale_{0.0f};
  bool moving_ = false;
  bool inBulletWorld_ = false;
};

}  // namespace engine
