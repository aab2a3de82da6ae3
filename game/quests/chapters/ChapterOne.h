#pragma once
// Chapter one: the player wakes in the locked office while the Butcher is held silent, finds the
// office key, collects the three scraps of the code note in the hall, opens the coded archive
// door, takes the bronze key, opens the bronze padlock and carries the bronze symbol to the main
// door. Placing the symbol ends the chapter and lets the Butcher loose.
#include <vector>

#include "engine/core/Object.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"
#include "game/ui/InventoryUIController.h"
#include "game/world/CodeLock.h"
#include "game/world/InvolveLock.h"


namespace game::QuestSystems {

class ChapterOne : public Quest {
 public:
  ChapterOne();
  ChapterOne(const ChapterOne& other) = default;

  void Init() override;
  void Starting() override;
  void EndQuest() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnHide(HideComponent* hide) override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger) override;
  void OnDestroy() override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  bool HasNotesToPickUp() const { return _notesPickedUp < 3; }
  int NotesPickedUp() const { return _notesPickedUp; }
  bool BronzeKeyPickedUp() const { return bronzeKeyPickedUp; }

  // Scene data.
  engine::Ref<InventoryUIController> uiController;
  engine::Ref<EventTrigger> _leaveOffice;
  engine::Ref<engine::GameObject> trigerOpenAndCloseDoor;
  DoorKey _officeDoor;
  DoorKey _doorPadLockBronze;
  PickUp _keyBronze;
  PickUp _ToolBox;
  PickUp _FullNote;
  engine::Ref<CodeLock> closeCorridorDoorLock;
  engine::Ref<InvolveDoor> codeDoor;
  std::vector<PickUp> passwordNoteParts;
  std::vector<PickUp> pickUpPaswordNote;
  std::vector<PickUp> pickupsInHoll;
  engine::Ref<engine::GameObject> chapterSymbolFiller;
  engine::Ref<engine::GameObject> bronzeMainLock;
  PickUp bronzeSimbol;
  engine::Ref<engine::GameObject> chapterParticles;

 private:
  void OnChapterSymbolUsed();
  void OnOpeningCodeDoor();
  void NotePartFound();

  FindList notesList;
  bool bronzeKeyPickedUp = false;
  bool bronzeSymbolPickedUp = false;
  int _notesPickedUp = 0;
  engine::Ref<InvolveLock> _chapterLock;
};

}  // namespace game::QuestSystems
