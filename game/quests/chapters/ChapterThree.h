#pragma once
// Chapter three, a chain of tools in the east wing: the crowbar clears the storeroom boards, the
// blowtorch and its fuel make a working torch that cuts the cold room's big padlock, the carved
// hand from the cold room opens the chapel, and the iron symbol goes into the main door.
#include <vector>

#include "engine/core/Object.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"
#include "game/world/InvolveLock.h"


namespace game::QuestSystems {

class ChapterThree : public Quest {
 public:
  ChapterThree() { _id = "ChapterThree"; }
  ChapterThree(const ChapterThree& other) = default;

  void Init() override;
  void Starting() override;
  void EndQuest() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnDestroy() override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  bool BlowtorchCombined() const { return _combined; }

  // Scene data.
  engine::Ref<InvolveDoor> _jamDoor;
  PickUp _cowbar;
  Involve _cowbarObstacle;
  PickUp _blowtorch;
  engine::Ref<PickUpComponent> _blowtorchFull;
  PickUp _canister;
  DoorKey _bigMetalLockDoor;
  DoorKey _keyMapGreenDoor;
  DoorKey _handLockDoor;
  engine::Ref<engine::GameObject> _enemyPointsHandTake;
  engine::Ref<engine::GameObject> chapterSymbolFiller;
  PickUp _chapterSymbol;
  engine::Ref<InvolveLock> mainLockPart;
  engine::Ref<engine::GameObject> chapterParticles;

 private:
  void ChangeBlowtorchToFull();
  void OnChapterSymbolUsed();

  bool _combined = false;
};

}  // namespace game::QuestSystems
