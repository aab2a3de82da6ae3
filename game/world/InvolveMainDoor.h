#pragma once
// The house's front door: a door among its children behind a stack of locks (one per chapter
// symbol). While a lock is current the main door presents that lock's requirement, and using it
// opens that lock; with no lock current it works its door.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/world/InvolveComponent.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"

namespace game {

class InvolveMainDoor : public InvolveComponent {
 public:
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;
  bool GetInvolvePermission(const ItemPtr& item) override;

  // Hangs a copy of `lockTemplate` on the next lock point, locked to `item`; answers the new
  // lock's identifier, or "" when every lock point is taken.
  std::string AddLock(engine::GameObject& lockTemplate, ItemPtr item);
  // Makes the lock with that identifier the current one.
  void ActivateLock(const std::string& identificator);
  void OpenDoor();

  InvolveLock* CurrentLock() const { return _currentLock.get(); }
  InvolveDoor* Door() const { return _door.get(); }
  std::size_t LockCount() const { return _locks.size(); }

  // Scene data: where stacked locks hang, in order.
  std::vector<engine::Ref<engine::GameObject>> _lockPoints;

 private:
  std::vector<engine::Ref<InvolveLock>> _locks;
  engine::Ref<InvolveLock> _currentLock;
  engine::Ref<InvolveDoor> _door;
};

}  // namespace game
