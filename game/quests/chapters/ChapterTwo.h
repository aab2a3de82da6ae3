#pragma once
// Chapter two: the Butcher is loose and the chapter teaches hiding. The first walk into the
// master bedroom shows the hiding hint; hiding in the marked bed sends the Butcher up to search.
// The player finds the green key card, opens the green door, collects both halves of the code
// card, opens the collection room and carries the copper symbol to the main door.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/localization/LocalizatedText.h"
#include "game/quests/Quest.h"
#include "game/player/HideComponent.h"
#include "game/quests/QuestPart.h"
#include "game/progress/MidChapterSaveStorage.h"
#include "game/world/InvolveLock.h"


namespace game::QuestSystems {

class ChapterTwo : public Quest {
 public:
  static constexpr std::string_view HiddingMessageKey = "Hidding message marker";

  ChapterTwo() { _id = "ChapterTwo"; }
  ChapterTwo(const ChapterTwo& other) = default;

  void Init() override;
  void Starting() override;
  void EndQuest() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnHide(HideComponent* hide) override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger) override;
  void OnEventTriggerExit(EventTrigger* eventTrigger) override;
  void OnDestroy() override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  void StartEnemySearch();
  int FoundKeyCode() const { return _foundKeyCode; }
  bool SearchStartedByHiding() const { return _hideInBad; }

  // Scene data.
  engine::Ref<engine::GameObject> _enemyPointsWhenGreenDoorUnLocked;
  engine::Ref<engine::GameObject> _enemyPointsWhenGoldKeyPickUp;
  engine::Ref<engine::GameObject> _enemyPointsWhenPlayerHide;
  engine::Ref<InvolveDoor> _jamDoor;
  std::vector<engine::Ref<InvolveDoor>> firestSceneDoor;
  DoorKey _keyMapGreenDoor;
  DoorKey _keyMapGreenDoor2;
  PickUp _keyCode1;
  PickUp _keyCode2;
  DoorKey _fullKeyCodeDoor;
  engine::Ref<InvolveDoor> _doorWithCode;
  engine::Ref<PickUpComponent> _fullKeyCode;
  MainDoor _removeMainDoorLock;
  engine::Ref<EventTrigger> _hideZone;
  engine::Ref<HideComponent> _hideZoneBad;
  engine::Ref<InvolveDoor> _jamSecondDoor;
  LocalizatedText _hideTutorialText;
  LocalizatedText _monsterSearchText;
  float initializeInEnemyTime = 45.0f;
  engine::Ref<InvolveLock> chapterMainLock;
  engine::Ref<engine::GameObject> chapterSymbolFiller;
  PickUp chapterSimbol;
  engine::Ref<engine::GameObject> chapterParticles;

 private:
  void OnCodeDoorOpened();
  void OnOpenChapterLock();
  void KeyCodeFound(PickUp& other);
  static MidChapterSaveStorage* SaveStorage();

  int _foundKeyCode = 0;
  bool chapterIsStarted = false;
  bool _hideInBad = false;
};

}  // namespace game::QuestSystems
