/*
 * Runs the fourth chapter from its first search for the lamp to the trigger that completes it.
 * Init prepares the parts and jams the safe, Starting activates the steps, and the event handlers
 * offer each event to the parts, whose callbacks update task lines and hints. Cutting the
 * switchboard opens the safe and seals the cellar gate; taking the silver symbol then arms the
 * final trigger, which awards achievements and reports the chapter done. EndQuest sets up the
 * finished state directly, without the steps being played.
 */
#include "game/quests/chapters/ChapterFourth.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/ComplexityController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/quests/chapters/ChapterKit.h"
#include "game/world/InvolveDoor.h"
#include "game/world/PickUpComponent.h"

namespace game::QuestSystems {

using namespace kit;

// Pairs each part with its member name. The pointers refer into this chapter and are good only
// while it exists.
std::vector<std::pair<std::string, QuestPart*>> ChapterFourth::Steps() {
  return {{"_lockedDoorTrigger", &_lockedDoorTrigger},
          {"_safeboxTrigger", &_safeboxTrigger},
          {"_lamp", &_lamp},
          {"_cowbarObstacle", &_cowbarObstacle},
          {"_sledgehammerDoor", &_sledgehammerDoor},
          {"_bucket", &_bucket},
          {"_waterAcid", &_waterAcid},
          {"_codeKey2Door", &_codeKey2Door},
          {"_keySilverDoor", &_keySilverDoor},
          {"_electricSwitchboard", &_electricSwitchboard},
          {"_nippers", &_nippers},
          {"_removeMainDoorLock", &_removeMainDoorLock},
          {"_silverSymbol", &_silverSymbol}};
}

void ChapterFourth::Init() {
  if (InvolveDoor* door = _jamDoor.get()) door->Jam();
  _codeKey2Door.Init();
  _bucket.Init();
  _sledgehammerDoor.Init();
  _lamp.Init();
  _nippers.Init();
  _waterAcid.Init();
  _cowbarObstacle.Init();
  _keySilverDoor.Init();
  _electricSwitchboard.Init();
  if (InvolveDoor* safe = _safeBox.get()) safe->Init();
  _silverSymbol.Init();
  _removeMainDoorLock.Init();
  // The inscription stays hidden until the switchboard is cut; EndQuest shows it as well.
  SetActive(_doorInscription, false);
  _lockedDoorTrigger.Init();
  _safeboxTrigger.Init();
  // Follows the safe's own Init. The safe then stays jammed until the switchboard callback wedges
  // it, and the safebox trigger tests for that state.
  if (InvolveDoor* safe = _safeBox.get()) safe->Jam();
}

void ChapterFourth::Starting() {
  EnemyRoute(_enemyDefauldPointParent.get());
  RestartFearIfActive();
  if (PickUpComponent* crowbar = _cowbar.get()) crowbar->gameObject().SetActive(false);
  _sledgehammerDoor.Activate();
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  _codeKey2Door.Activate();
  _bucket.Activate();
  _waterAcid.Activate();
  _nippers.Activate();
  _lamp.Activate();
  _keySilverDoor.Activate();
  _cowbarObstacle.Activate();
  _electricSwitchboard.Activate();
  // The crowbar is carried over from chapter three: its lying copy stays hidden.
  SetActive(_cowbarObstacle.RequiredGameObject, false);
  _removeMainDoorLock.Activate();
  _silverSymbol.Activate();
  // Only this trigger is active from the start. _lockedDoorTrigger is left out on purpose of
  // order: it would complete the chapter, so it waits for the silver symbol.
  _safeboxTrigger.Activate();
  AddTaskText(Task(0));
  AddTaskText(Task(1));
  SetFindObject(ObjectOf(_lamp));
}

void ChapterFourth::BucketAndNippersCheck() {
  if (_bucket.PickUped() && _nippers.PickUped()) DeleteTaskText(Task(4));
}

// The gate is closed before it is jammed, so that it is not jammed standing open. The switchboard
// callback and EndQuest share this, which leaves the gate the same whether the chapter was played
// or skipped.
void ChapterFourth::SealTheCellar() {
  if (InvolveDoor* gate = _doorLockWhenCutWires.get()) {
    if (gate->IsOpened()) gate->CloseDoor();
    gate->Jam();
  }
}

void ChapterFourth::OnPickUp(PickUpComponent* pickUp) {
  _silverSymbol.OnPickUp(pickUp, [this] {
    if (InvolveDoor* gate = _doorLockWhenCutWires.get()) gate->Jam();
    // From here on, entering the last trigger finishes the chapter.
    _lockedDoorTrigger.Activate();
    DeleteTaskText(Task(10));
    AddTaskText(Task(11));
  });
  _lamp.OnPickUp(pickUp, [this] {
    // The player is given the lamp through FindLamp, the same call EndQuest makes after destroying
    // the lamp object.
    if (auto* player = Player()) player->FindLamp();
    AddTaskText(Task(2));
    DeleteTaskText(Task(1));
    SetFindObject(ObjectOf(_sledgehammerDoor.KeyGameObject));
  });
  _codeKey2Door.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(6));
    AddTaskText(Task(7));
    // The hint moves to the nippers only while they are still active in the scene; otherwise it
    // stays where it was.
    if (engine::GameObject* nippers = ObjectOf(_nippers); nippers && nippers->activeSelf()) SetFindObject(nippers);
  });
  _bucket.OnPickUp(pickUp, [this] {
    SetFindObject(ObjectOf(_keySilverDoor.KeyGameObject));
    BucketAndNippersCheck();
    AddTaskText(Task(5));
  });
  _nippers.OnPickUp(pickUp, [this] {
    SetFindObject(ObjectOf(_keySilverDoor.KeyGameObject));
    BucketAndNippersCheck();
  });
  _keySilverDoor.OnPickUp(pickUp, [this] {
    AddTaskText(Task(6));
    SetFindObject(ObjectOf(_codeKey2Door.KeyGameObject));
  });
  _sledgehammerDoor.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(2));
    AddTaskText(Task(4));
    // The bucket and the nippers can be taken in either order, so the hint points at both.
    SetFindObject(Targets({ObjectOf(_bucket), ObjectOf(_nippers)}));
  });
}

void ChapterFourth::OnInvolve(InvolveComponent* involve) {
  _codeKey2Door.OnInvolve(involve, [this] {
    AddTaskText(Task(3));
    DeleteTaskText(Task(7));
    // An unset switchboard gives a null target, so the reference is tested before its object is
    // taken.
    SetFindObject(_electricSwitchboard.SceneInvolve ? &_electricSwitchboard.SceneInvolve->gameObject() : nullptr);
  });
  _electricSwitchboard.OnInvolve(involve, [this] {
    // The nippers are used up by the cut and leave the inventory.
    if (auto* player = Player()) player->DellItem(_nippers.Item());
    SetActive(_doorInscription, true);
    if (InvolveDoor* safe = _safeBox.get()) {
      // The safe has been jammed since Init, so it is wedged before being opened. The IsOpened
      // test avoids opening it twice.
      safe->Wedge();
      if (!safe->IsOpened()) safe->OpenDoor();
    }
    SealTheCellar();
    DeleteTaskText(Task(3));
    AddTaskText(Task(10));
    SetFindObject(ObjectOf(_silverSymbol));
  });
  _waterAcid.OnInvolve(involve, [this] { DeleteTaskText(Task(5)); });
  // These two steps have no reaction of their own, yet the parts must receive the interaction to
  // do their work.
  _cowbarObstacle.OnInvolve(involve, nullptr);
  _sledgehammerDoor.OnInvolve(involve, nullptr);
  _keySilverDoor.OnInvolve(involve, [this] { DeleteTaskText(Task(6)); });
}

void ChapterFourth::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  _safeboxTrigger.OnEventTriggerEnter(eventTrigger, [this] {
    engine::Log::Warning("Entered safebox trigger!");
    // The task line is added only while the safe is still jammed; once the switchboard has been
    // cut, entering here just writes to the log.
    if (InvolveDoor* safe = _safeBox.get(); safe && safe->Jamed()) AddTaskText(Task(9));
  });
  _lockedDoorTrigger.OnEventTriggerEnter(eventTrigger, [this] {
    engine::Log::Warning("Got IV last trigger!");
    // One achievement is chosen by difficulty, then Spectre is added if DetectPlayer was not
    // stored, and Blackout in either case. A Hard run without that key gives Vanquisher, Spectre
    // and Blackout.
    switch (ComplexityController::Complexity()) {
      case GameQuality::Normal: Achieve(AchievementID::FirstStep); break;
      case GameQuality::Hard: Achieve(AchievementID::Vanquisher); break;
      case GameQuality::Insane: Achieve(AchievementID::Hero); break;
    }
    if (!Stored(keys::DetectPlayer)) Achieve(AchievementID::Spectre);
    Achieve(AchievementID::Blackout);
    QuestDone();
    // Both triggers are removed once the chapter is done, so walking through them again has no
    // effect.
    if (EventTrigger* trigger = _safeboxTrigger.Trigger.get()) kit::Destroy(&trigger->gameObject());
    if (EventTrigger* trigger = _lockedDoorTrigger.Trigger.get()) kit::Destroy(&trigger->gameObject());
  });
}

// Awards no achievements, unlike the final trigger: it only arranges the scene and the inventory
// as they should be after the chapter.
void ChapterFourth::EndQuest() {
  kit::Destroy(ObjectOf(_lamp));
  kit::Destroy(ObjectOf(_bucket));
  kit::Destroy(ObjectOf(_sledgehammerDoor.KeyGameObject));
  kit::Destroy(ObjectOf(_codeKey2Door.KeyGameObject));
  kit::Destroy(ObjectOf(_keySilverDoor.KeyGameObject));
  kit::Destroy(ObjectOf(_nippers));
  auto* player = Player();
  // The crowbar's item is read from its component, so this has to happen before the object is
  // destroyed further down.
  if (player)
    if (PickUpComponent* crowbar = _cowbar.get()) player->DellItem(crowbar->GetItem());
  // The symbol is initialised before its item is read and given to the player, who would otherwise
  // go on without it.
  _silverSymbol.Init();
  if (player) player->AddFound(_silverSymbol.Item());
  if (PickUpComponent* crowbar = _cowbar.get()) kit::Destroy(&crowbar->gameObject());
  if (InvolveComponent* acid = _waterAcid.SceneInvolve.get()) kit::Destroy(&acid->gameObject());
  if (InvolveComponent* board = _electricSwitchboard.SceneInvolve.get()) kit::Destroy(&board->gameObject());
  if (InvolveComponent* obstacle = _cowbarObstacle.SceneInvolve.get()) kit::Destroy(&obstacle->gameObject());
  if (EventTrigger* trigger = _safeboxTrigger.Trigger.get()) kit::Destroy(&trigger->gameObject());
  if (EventTrigger* trigger = _lockedDoorTrigger.Trigger.get()) kit::Destroy(&trigger->gameObject());
  // The keys were destroyed above, so the locks must come off here or these doors could not be
  // opened with them.
  if (InvolveDoor* door = _keySilverDoor.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _sledgehammerDoor.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _codeKey2Door.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  SetActive(_doorInscription, true);
  SealTheCellar();
  // The lamp object is gone by now, so the player has to be given the lamp this way.
  if (player) player->FindLamp();
}

}  // namespace game::QuestSystems
