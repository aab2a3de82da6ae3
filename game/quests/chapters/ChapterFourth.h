#pragma once
// Chapter four, in the dark basement: the lamp first, then the sledgehammer, the bucket that bails
// the acid off the silver key, the nippers behind the coal-store boards, the silver and code-key
// doors and the switchboard whose cut wires open the safe and seal the cellar gate behind the
// player. The silver symbol is carried on; the chapter ends on the back stair's top landing.
#include <vector>

#include "engine/core/Object.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"

namespace game::QuestSystems {

class ChapterFourth : public Quest {
 public:
  ChapterFourth() { _id = "ChapterFourth"; }
  ChapterFourth(const ChapterFourth& other) = default;

  void Init() override;
  void Starting() override;
  void EndQuest() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger) override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  // Scene data.
  EventTriggerPart _lockedDoorTrigger;
  EventTriggerPart _safeboxTrigger;
  engine::Ref<InvolveDoor> _jamDoor;
  PickUp _lamp;
  Involve _cowbarObstacle;
  DoorKey _sledgehammerDoor;
  PickUp _bucket;
  Involve _waterAcid;
  DoorKey _codeKey2Door;
  DoorKey _keySilverDoor;
  Involve _electricSwitchboard;
  engine::Ref<InvolveDoor> _safeBox;
  PickUp _nippers;
  engine::Ref<InvolveDoor> _doorLockWhenCutWires;
  engine::Ref<engine::GameObject> _doorInscription;
  engine::Ref<PickUpComponent> _cowbar;
  MainDoor _removeMainDoorLock;
  PickUp _silverSymbol;
  // Placed so the level is complete; no operation reads them.
  engine::Ref<engine::GameObject> _basementTrigger;
  engine::Ref<engine::GameObject> _basementFearZone;
  engine::Ref<engine::GameObject> _cutWiresStump;
  engine::Ref<engine::GameObject> chapterSymbolFiller;

 private:
  void BucketAndNippersCheck();
  void SealTheCellar();
};

}  // namespace game::QuestSystems
