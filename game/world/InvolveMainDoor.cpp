/*
 * Puts a row of locks in front of a child door. AddLock fills the lock points in order and returns
 * an identifier, which ActivateLock takes to make that lock current and copy its requirement here.
 * While a lock is current, GetInvolvePermission asks it and Involve opens it; otherwise Involve
 * works the child door.
 */
#include "game/world/InvolveMainDoor.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"

namespace game {

void InvolveMainDoor::Awake() {
  InvolveComponent::Awake();
  _door = engine::Ref<InvolveDoor>(GetComponentInChildren<InvolveDoor>(true));
}

std::string InvolveMainDoor::AddLock(engine::GameObject& lockTemplate, ItemPtr item) {
  const std::size_t index = _locks.size();
  engine::GameObject* point = index < _lockPoints.size() ? _lockPoints[index].get() : nullptr;
  if (!point) {
    engine::Log::Error("Main door " + gameObject().name() + ": no lock point for lock " + std::to_string(index + 1));
    return {};
  }
  engine::GameObject* copy = engine::Instantiate(lockTemplate, &point->transform());
  copy->transform().SetLocalPosition(engine::Vector3(0.0f));
  copy->transform().SetLocalScale(engine::Vector3(1.0f));
  copy->transform().SetLocalRotation(engine::Quat::identity);
  auto* lock = copy->GetComponent<InvolveLock>();
  if (!lock) {
    engine::Log::Error("Main door " + gameObject().name() + ": lock template " + lockTemplate.name() + " has no lock");
    return {};
  }
  lock->Init(std::move(item));
  _locks.emplace_back(lock);
  return lock->Identificator();
}

void InvolveMainDoor::ActivateLock(const std::string& identificator) {
  for (const auto& ref : _locks) {
    InvolveLock* lock = ref.get();
    // Removed locks leave empty references in _locks, so the pointer is tested first. An
    // identifier that matches nothing leaves the current lock as it was.
    if (!lock || lock->Identificator() != identificator) continue;
    _currentLock = ref;
    CopyRequirement(*lock);
    return;
  }
}

void InvolveMainDoor::Involve(bool /*makeNoize*/, Callback callback) {
  if (InvolveLock* lock = _currentLock.get()) {
    if (!lock->HaveInvolvePermission()) return;
    lock->Involve(true, std::move(callback));
    // The lock component can outlive its use, so the reference is cleared here; otherwise the next
    // use would go to the same lock instead of the door.
    _currentLock.reset();
    SetPermission(true);
    engine::Log::Info("All locks removed from main door!");
    OnInvoledEvent();
    return;
  }
  if (InvolveDoor* door = _door.get()) door->Involve(true, nullptr);
  OnInvoledEvent();
}

bool InvolveMainDoor::GetInvolvePermission(const ItemPtr& item) {
  InvolveLock* lock = _currentLock.get();
  // With no current lock the offered item is ignored and the stored permission is the answer.
  if (!lock) return HaveInvolvePermission();
  const bool granted = lock->GetInvolvePermission(item);
  SetPermission(granted);
  return granted;
}

void InvolveMainDoor::OpenDoor() {
  if (InvolveDoor* door = _door.get()) door->Involve(true, nullptr);
}

}  // namespace game
