#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

// A copy gets the settings, never the original's place in the world.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() {
  // Every collider leaves through OnDisable before it goes; this only guards the world's list.
  if (world_) {
    PhysicsWorld::Impl& impl = world_->impl();
    impl.RemoveFromBullet(*this);
    std::erase(impl.colliders, this);
    for (std::size_t i = 0; i < impl.colliders.size(); ++i) impl.colliders[i]->slot_ = i;
    world_ = nullptr;
  }
}

void Collider::SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  if (world_) world_->impl().Place(*this);
}

int Collider::layer() const { return gameObject().layer(); }

Bounds Collider::bounds() const {
  if (world_) world_->impl().PlaceIfMoved(const_cast<Collider&>(*this));
  if (!object_ || !shape_) return Bounds{transform().position(), Vec3::zero};
  // Out of the world the shape is not kept in place: put it where the object stands now.
  const btTransform pose =
      world_ ? object_->getWorldTransform()
             : bullet::MakeTransform(keepsUpright() ? Quat::identity : transform().rotation(),
                                     transform().TransformPoint(center_));
  btVector3 lo, hi;
  shape_->getAabb(pose, lo, hi);
  return Bounds::FromMinMax(bullet::FromBt(lo), bullet::FromBt(hi));
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->isActiveAndEnabled() && !body->IsDestroying())
      return body;
  return nullptr;
}

bool Collider::isMoving() const { return world_ ? moving_ : (alwaysMoving() || attachedRigidbody() != nullptr); }

bool Collider::inWorld() const { return inBulletWorld_; }

void Collider::OnEnable() { Engine::Current().System<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

void Collider::ShapeChanged() {
  if (world_) world_->RebuildShape(*this);
}

}  // namespace engine
