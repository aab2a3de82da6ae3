// Kinds for the five chapters of the game level: each chapter's fields carry the names the level
// design gives them, so a chapter's file reads like its table in the design.
#include "content/GameUi.h"
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Inherited.h"
#include "content/level/kinds/Kinds.h"
#include "game/audio/AudioTriggers.h"
#include "game/player/PlayerCutScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInteraction.h"
#include "game/ui/InventoryUIController.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/ui/GameScreenUIController.h"
#include "game/ui/UIController.h"
#include "game/world/AnimatedObject.h"
#include "game/quests/EventTrigger.h"
#include "game/ui/ShaderAnimation.h"
#include "engine/ui/LookPad.h"
#include "game/player/HideComponent.h"
#include "game/quests/GameActions.h"
#include "game/quests/chapters/ChapterFive.h"
#include "game/quests/chapters/ChapterFourth.h"
#include "game/quests/chapters/ChapterOne.h"
#include "game/quests/chapters/ChapterThree.h"
#include "game/quests/chapters/ChapterTwo.h"
#include "game/scares/Ghost.h"
#include "game/scares/GhostSceneController.h"
#include "game/scares/Tarakan.h"
#include "game/scares/TriggerHide.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/CodeLock.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"

namespace content::level {

namespace qs = game::QuestSystems;

// The name used in a level and the member it fills need not agree: "pickUp" fills SceneObject.
// Look for the quoted name in level files and for the member in the quest code.
template <>
struct RecordFields<qs::PickUp> {
  static const Record<qs::PickUp>& Get() {
    // The record is filled by a lambda when Get is first called and then kept for the rest of the
    // run. Every later call returns that same object, so the fields are listed only once and the
    // returned reference stays valid.
    static const Record<qs::PickUp> r = [] {
      Record<qs::PickUp> out;
      out.Add("pickUp", &qs::PickUp::SceneObject, "the object with the PickUp", true);
      return out;
    }();
    return r;
  }
};

// Both the door and its key are named by the level, and the two references are filled separately.
// The names are shorter than the members: "door" goes to SceneInvolve, "key" to KeyGameObject and
// "needed" to NecessarySprites.
template <>
struct RecordFields<qs::DoorKey> {
  static const Record<qs::DoorKey>& Get() {
    static const Record<qs::DoorKey> r = [] {
      Record<qs::DoorKey> out;
      out.Add("door", &qs::DoorKey::SceneInvolve, "the door that needs the key", true);
      out.Add("key", &qs::DoorKey::KeyGameObject, "the key's PickUp", true);
      out.Add("needed", &qs::DoorKey::NecessarySprites, "the picture of the needed item");
      return out;
    }();
    return r;
  }
};

// Has the same shape as the DoorKey record, but the names differ: here the thing acted on is
// "involve" and the item is "required", so an entry written for one does not fit the other. Only
// "needed" is common to both.
template <>
struct RecordFields<qs::Involve> {
  static const Record<qs::Involve>& Get() {
    static const Record<qs::Involve> r = [] {
      Record<qs::Involve> out;
      out.Add("involve", &qs::Involve::SceneInvolve, "the interactable that needs the item", true);
      out.Add("required", &qs::Involve::RequiredGameObject, "the needed item's PickUp", true);
      out.Add("needed", &qs::Involve::NecessarySprites, "the picture of the needed item");
      return out;
    }();
    return r;
  }
};

template <>
struct RecordFields<qs::EventTriggerPart> {
  static const Record<qs::EventTriggerPart>& Get() {
    static const Record<qs::EventTriggerPart> r = [] {
      Record<qs::EventTriggerPart> out;
      out.Add("trigger", &qs::EventTriggerPart::Trigger, "the EventTrigger", true);
      return out;
    }();
    return r;
  }
};

// Specializations like this one must be declared before anything uses them, so a record for a new
// quest part belongs above RegisterChapterKinds and inside content::level.
template <>
struct RecordFields<qs::MainDoor> {
  static const Record<qs::MainDoor>& Get() {
    static const Record<qs::MainDoor> r = [] {
      Record<qs::MainDoor> out;
      // The target is a member of a member, step.PickUp.SceneObject, which a single pointer to
      // member cannot name. A setter is used instead and moves the reference into place. The type
      // is spelled out because it cannot be deduced from a lambda.
      out.Setter<engine::Ref<engine::GameObject>>(
          "pickUp", [](qs::MainDoor& step, engine::Ref<engine::GameObject>&& o) { step.PickUp.SceneObject = std::move(o); },
          "the PickUp its lock takes", true);
      out.Add("lock", &qs::MainDoor::InvolveLock, "the lock of the main door it stands for");
      out.Add("mainDoor", &qs::MainDoor::_mainDoor, "the MainDoor", true);
      return out;
    }();
    return r;
  }
};

namespace kinds {

namespace {

// The fields every chapter has from Quest.
template <class C>
ComponentKind<C>& QuestFields(ComponentKind<C>& kind) {
  // These members belong to Quest, so a plain pointer to one names Quest as its class, and Of<C>
  // adapts it to the chapter C. The kind is returned by reference so that a chapter can go on
  // adding its own fields in the same chain. The order of the tasks matters, as their position in
  // the list gives T0, T1 and so on.
  return kind.Field("title", Of<C>(&qs::Quest::_questName), "shown when it starts")
      .Field("tasks", Of<C>(&qs::Quest::_taskTexts), "its task lines T0, T1, ... in order")
      .Field("closingDoors", Of<C>(&qs::Quest::_closingDoors), "doors it shuts when it starts (if it does)")
      .Field("enemyPoints", Of<C>(&qs::Quest::_enemyDefauldPointParent), "the parent of its default patrol points");
}

}  // namespace

// Registers one component kind per chapter, each starting with the shared fields from QuestFields.
// The chapters' own field names repeat the spelling of their members exactly, odd spellings
// included. The compiler checks the member but not the quoted name, so after renaming a member,
// decide separately whether the levels' name should change with it.
void RegisterChapterKinds(KindRegistry& kinds) {
  using qs::ChapterOne;
  // QuestFields wraps the call that creates the component, so title, tasks, closingDoors and
  // enemyPoints are added before the fields below. Any new field can simply join the chain.
  QuestFields(kinds.Component<ChapterOne>("ChapterOne", "Chapter one: the office, the code note, the bronze symbol."))
      .Setter<engine::Ref<game::UIController>>(
          "uiController",
          [](ChapterOne& c, engine::Ref<game::UIController>&& ui) {
            // The level names the whole HUD, but the chapter keeps only its inventory controller.
            // That is copied at this moment, so the HUD must already have it, and a later change
            // in the HUD does not reach the chapter. An empty reference leaves the member as it
            // was.
            if (game::UIController* hud = ui.get()) c.uiController = hud->_inventoryUIController;
          },
          "the HUD (a GameHud) whose inventory takes the pieced-together note")
      .Field("_leaveOffice", &ChapterOne::_leaveOffice)
      .Field("trigerOpenAndCloseDoor", &ChapterOne::trigerOpenAndCloseDoor)
      .Field("_officeDoor", &ChapterOne::_officeDoor)
      .Field("_doorPadLockBronze", &ChapterOne::_doorPadLockBronze)
      .Field("_keyBronze", &ChapterOne::_keyBronze)
      .Field("_ToolBox", &ChapterOne::_ToolBox)
      .Field("_FullNote", &ChapterOne::_FullNote)
      .Field("closeCorridorDoorLock", &ChapterOne::closeCorridorDoorLock)
      .Field("codeDoor", &ChapterOne::codeDoor)
      .Field("passwordNoteParts", &ChapterOne::passwordNoteParts)
      .Field("pickUpPaswordNote", &ChapterOne::pickUpPaswordNote)
      .Field("pickupsInHoll", &ChapterOne::pickupsInHoll)
      .Field("chapterSymbolFiller", &ChapterOne::chapterSymbolFiller)
      .Field("bronzeMainLock", &ChapterOne::bronzeMainLock)
      .Field("bronzeSimbol", &ChapterOne::bronzeSimbol)
      .Field("chapterParticles", &ChapterOne::chapterParticles);

  using qs::ChapterTwo;
  // A field name may occur in several chapters, each time tied to that chapter's own class:
  // _jamDoor is here and in chapters three to five. A value set for one chapter therefore does
  // nothing for another, and each needs its own entry.
  QuestFields(kinds.Component<ChapterTwo>("ChapterTwo", "Chapter two: hiding, the green card, the code card, the copper symbol."))
      .Field("_enemyPointsWhenGreenDoorUnLocked", &ChapterTwo::_enemyPointsWhenGreenDoorUnLocked)
      .Field("_enemyPointsWhenGoldKeyPickUp", &ChapterTwo::_enemyPointsWhenGoldKeyPickUp)
      .Field("_enemyPointsWhenPlayerHide", &ChapterTwo::_enemyPointsWhenPlayerHide)
      .Field("_jamDoor", &ChapterTwo::_jamDoor)
      .Field("firestSceneDoor", &ChapterTwo::firestSceneDoor)
      .Field("_keyMapGreenDoor", &ChapterTwo::_keyMapGreenDoor)
      .Field("_keyMapGreenDoor2", &ChapterTwo::_keyMapGreenDoor2)
      .Field("_keyCode1", &ChapterTwo::_keyCode1)
      .Field("_keyCode2", &ChapterTwo::_keyCode2)
      .Field("_fullKeyCodeDoor", &ChapterTwo::_fullKeyCodeDoor)
      .Field("_doorWithCode", &ChapterTwo::_doorWithCode)
      .Field("_fullKeyCode", &ChapterTwo::_fullKeyCode)
      .Field("_removeMainDoorLock", &ChapterTwo::_removeMainDoorLock)
      .Field("_hideZone", &ChapterTwo::_hideZone)
      .Field("_hideZoneBad", &ChapterTwo::_hideZoneBad)
      .Field("_jamSecondDoor", &ChapterTwo::_jamSecondDoor)
      .Field("_hideTutorialText", &ChapterTwo::_hideTutorialText)
      .Field("_monsterSearchText", &ChapterTwo::_monsterSearchText)
      .Field("initializeInEnemyTime", &ChapterTwo::initializeInEnemyTime, "seconds before the search on a replay")
      .Field("chapterMainLock", &ChapterTwo::chapterMainLock)
      .Field("chapterSymbolFiller", &ChapterTwo::chapterSymbolFiller)
      .Field("chapterSimbol", &ChapterTwo::chapterSimbol)
      .Field("chapterParticles", &ChapterTwo::chapterParticles);

  using qs::ChapterThree;
  // Names for similar things vary between chapters. The symbol is _chapterSymbol here,
  // chapterSimbol in chapter two and bronzeSimbol in chapter one, and the lock is mainLockPart
  // here but chapterMainLock in chapter two. Entries copied from another chapter's file need each
  // name compared with this list.
  QuestFields(kinds.Component<ChapterThree>("ChapterThree", "Chapter three: the crowbar, the blowtorch, the carved hand, the iron symbol."))
      .Field("_jamDoor", &ChapterThree::_jamDoor)
      .Field("_cowbar", &ChapterThree::_cowbar)
      .Field("_cowbarObstacle", &ChapterThree::_cowbarObstacle)
      .Field("_blowtorch", &ChapterThree::_blowtorch)
      .Field("_blowtorchFull", &ChapterThree::_blowtorchFull)
      .Field("_canister", &ChapterThree::_canister)
      .Field("_bigMetalLockDoor", &ChapterThree::_bigMetalLockDoor)
      .Field("_keyMapGreenDoor", &ChapterThree::_keyMapGreenDoor)
      .Field("_handLockDoor", &ChapterThree::_handLockDoor)
      .Field("_enemyPointsHandTake", &ChapterThree::_enemyPointsHandTake)
      .Field("chapterSymbolFiller", &ChapterThree::chapterSymbolFiller)
      .Field("_chapterSymbol", &ChapterThree::_chapterSymbol)
      .Field("mainLockPart", &ChapterThree::mainLockPart)
      .Field("chapterParticles", &ChapterThree::chapterParticles);

  using qs::ChapterFourth;
  // Unlike chapters one to three, this one has no field for particles. The silver symbol is set
  // here, but the silver lock and the silver particles are fields of chapter five, so a change to
  // the silver set touches both chapters.
  QuestFields(kinds.Component<ChapterFourth>("ChapterFourth", "Chapter four: the basement, the lamp, the switchboard, the silver symbol."))
      .Field("_lockedDoorTrigger", &ChapterFourth::_lockedDoorTrigger)
      .Field("_safeboxTrigger", &ChapterFourth::_safeboxTrigger)
      .Field("_jamDoor", &ChapterFourth::_jamDoor)
      .Field("_lamp", &ChapterFourth::_lamp)
      .Field("_cowbarObstacle", &ChapterFourth::_cowbarObstacle)
      .Field("_sledgehammerDoor", &ChapterFourth::_sledgehammerDoor)
      .Field("_bucket", &ChapterFourth::_bucket)
      .Field("_waterAcid", &ChapterFourth::_waterAcid)
      .Field("_codeKey2Door", &ChapterFourth::_codeKey2Door)
      .Field("_keySilverDoor", &ChapterFourth::_keySilverDoor)
      .Field("_electricSwitchboard", &ChapterFourth::_electricSwitchboard)
      .Field("_safeBox", &ChapterFourth::_safeBox)
      .Field("_nippers", &ChapterFourth::_nippers)
      .Field("_doorLockWhenCutWires", &ChapterFourth::_doorLockWhenCutWires)
      .Field("_doorInscription", &ChapterFourth::_doorInscription)
      .Field("_cowbar", &ChapterFourth::_cowbar)
      .Field("_removeMainDoorLock", &ChapterFourth::_removeMainDoorLock)
      .Field("_silverSymbol", &ChapterFourth::_silverSymbol)
      .Field("_basementTrigger", &ChapterFourth::_basementTrigger)
      .Field("_basementFearZone", &ChapterFourth::_basementFearZone)
      .Field("_cutWiresStump", &ChapterFourth::_cutWiresStump)
      .Field("chapterSymbolFiller", &ChapterFourth::chapterSymbolFiller);

  using qs::ChapterFive;
  // Has two sets where the earlier chapters have one at most: _silverMainLock with
  // silverParticles, and _goldMainLock with goldParticles. There is no chapterSymbolFiller here,
  // though the four chapters before have one.
  QuestFields(kinds.Component<ChapterFive>("ChapterFive", "Chapter five: the kerosene, the statuette, the trap, the fall, the last locks."))
      .Field("_enemyPointsWhenGelleryOpened", &ChapterFive::_enemyPointsWhenGelleryOpened)
      .Field("_enemyPointsWhenGetTrap", &ChapterFive::_enemyPointsWhenGetTrap)
      .Field("_jamDoor", &ChapterFive::_jamDoor)
      .Field("_redKeyDoor", &ChapterFive::_redKeyDoor)
      .Field("finalLock", &ChapterFive::finalLock)
      .Field("_fireExtinguisher", &ChapterFive::_fireExtinguisher)
      .Field("_fire", &ChapterFive::_fire)
      .Field("_statue", &ChapterFive::_statue)
      .Field("_statueLock", &ChapterFive::_statueLock)
      .Field("_trap", &ChapterFive::_trap)
      .Field("_hammer", &ChapterFive::_hammer)
      .Field("_glassObstacle", &ChapterFive::_glassObstacle)
      .Field("_keyCard3Door", &ChapterFive::_keyCard3Door)
      .Field("_windowFall", &ChapterFive::_windowFall)
      .Field("_trapPoint", &ChapterFive::_trapPoint)
      .Field("_enemyPointWhenTrapPlaced", &ChapterFive::_enemyPointWhenTrapPlaced)
      .Field("_enemyPointToMoveWhenTrapPlaced", &ChapterFive::_enemyPointToMoveWhenTrapPlaced)
      .Field("_removeMainDoorLock", &ChapterFive::_removeMainDoorLock)
      .Field("_trapEvent", &ChapterFive::_trapEvent)
      .Setter<engine::Ref<game::UIController>>(
          "_kerosineNecessary",
          [](ChapterFive& c, engine::Ref<game::UIController>&& ui) {
            // The path goes from the HUD to its game screen and then to that screen's _necessary,
            // which is all the chapter keeps. If the HUD or its screen is not there, the member
            // stays unchanged and nothing is reported, so the screen must be in place before this
            // field is set.
            if (game::UIController* hud = ui.get())
              if (auto* screen = hud->_gameScreenUIController.get()) c._kerosineNecessary = screen->_necessary;
          },
          "the HUD (a GameHud) whose screen shows the fuel the lamp needs")
      .Field("_bottleKerosene", &ChapterFive::_bottleKerosene)
      .Field("_enemyInTrapTime", &ChapterFive::_enemyInTrapTime, "seconds the Butcher stays caught")
      .Field("mainDoorAnimation", &ChapterFive::mainDoorAnimation)
      .Field("_goldenSymbol", &ChapterFive::_goldenSymbol)
      .Field("_silverMainLock", &ChapterFive::_silverMainLock)
      .Field("_goldMainLock", &ChapterFive::_goldMainLock)
      .Field("silverParticles", &ChapterFive::silverParticles)
      .Field("goldParticles", &ChapterFive::goldParticles);
}

}  // namespace kinds
}  // namespace content::level
