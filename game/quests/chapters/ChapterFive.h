#pragma once
// Chapter five, the last: the lamp is out of fuel until the kerosene is found; the statuette
// opens the secret shelves and the red key card behind them the gallery; the extinguisher puts
// out the fire before the lumber room, whose bear trap catches the Butcher long enough to take
// the golden symbol he drops. The hammer breaks the balcony window, the player falls into the hall
// and the silver and golden symbols open the last two locks: the main door opens.
#include <vector>

#include "engine/core/Object.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/world/AnimatedObject.h"
#include "game/world/InvolveLock.h"


namespace game::QuestSystems {

class ChapterFive : public Quest {
 public:
  ChapterFive() { _id = "ChapterFive"; }
  ChapterFive(const ChapterFive& other) = default;

  void Init() override;
  void Starting() override;
  void ResetUnitPositions() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger) override;
  void OnDestroy() override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  bool InTrap() const { return _inTrap; }
  bool GoldenLockOpen() const { return isGoldenMainLockOpen; }
  bool SilverLockOpen() const { return isSilverMainLockOpen; }

  // Scene data.
  engine::Ref<engine::GameObject> _enemyPointsWhenGelleryOpened;
  engine::Ref<engine::GameObject> _enemyPointsWhenGetTrap;
  engine::Ref<InvolveDoor> _jamDoor;
  engine::Ref<InvolveDoor> _redKeyDoor;
  engine::Ref<engine::GameObject> finalLock;
  PickUp _fireExtinguisher;
  Involve _fire;
  PickUp _statue;
  Involve _statueLock;
  PickUp _trap;
  PickUp _hammer;
  Involve _glassObstacle;
  DoorKey _keyCard3Door;
  engine::Ref<InvolveComponent> _windowFall;
  engine::Ref<InvolveComponent> _trapPoint;
  engine::Ref<engine::GameObject> _enemyPointWhenTrapPlaced;
  engine::Ref<engine::GameObject> _enemyPointToMoveWhenTrapPlaced;
  MainDoor _removeMainDoorLock;
  EventTriggerPart _trapEvent;
  engine::Ref<SpriteAnimationController> _kerosineNecessary;
  PickUp _bottleKerosene;
  float _enemyInTrapTime = 8.0f;
  engine::Ref<AnimatedObject> mainDoorAnimation;
  PickUp _goldenSymbol;
  engine::Ref<InvolveLock> _silverMainLock;
  engine::Ref<InvolveLock> _goldMainLock;
  engine::Ref<engine::GameObject> silverParticles;
  engine::Ref<engine::GameObject> goldParticles;

 private:
  void OnRedKeyDoorMoved();
  void OnSilverLock();
  void OnGoldLock();
  void GlassAndTrapCheck();
  void GlassAndSymbolCheck();
  void EndChapter();

  bool _inTrap = false;
  bool isGoldenMainLockOpen = false;
  bool isSilverMainLockOpen = false;
  bool _redKeyDoorWatched = false;
  bool _ending = false;
};

}  // namespace game::QuestSystems
