// Kinds for the five chapters of the game level, the level's scripted moments (awakenings, the
// fall, the ending and the player's cut-scene clips), the tutorial, the ghost scenes and scares,
// and the volumes that play sounds or change the music. A chapter's fields carry the names the
// level design gives them, so a chapter's file reads like its table in the design.
#include "content/GameUi.h"
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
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

template <>
struct RecordFields<qs::PickUp> {
  static const Record<qs::PickUp>& Get() {
    static const Record<qs::PickUp> r = [] {
      Record<qs::PickUp> out;
      out.Add("pickUp", &qs::PickUp::SceneObject, "the object with the PickUp", true);
      return out;
    }();
    return r;
  }
};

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

template <>
struct RecordFields<qs::MainDoor> {
  static const Record<qs::MainDoor>& Get() {
    static const Record<qs::MainDoor> r = [] {
      Record<qs::MainDoor> out;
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

template <>
struct RecordFields<game::CutSceneKey> {
  static const Record<game::CutSceneKey>& Get() {
    static const Record<game::CutSceneKey> r = [] {
      Record<game::CutSceneKey> out;
      out.Add("time", &game::CutSceneKey::time, "seconds from the clip's start", true);
      out.Add("position", &game::CutSceneKey::position, "the body's centre (1.8 m capsule: feet + 0.9)", true);
      out.Add("yaw", &game::CutSceneKey::yaw, "degrees, 0 looks north (+z), 90 east");
      out.Add("pitch", &game::CutSceneKey::pitch, "degrees, positive looks down");
      out.Add("event", &game::CutSceneKey::event,
              "raised on reaching the key: HalfWayToTableInOffice, PlayerEndWayToTable, FallFromBalkonyEnd");
      return out;
    }();
    return r;
  }
};

template <>
struct RecordFields<game::CutSceneClip> {
  static const Record<game::CutSceneClip>& Get() {
    static const Record<game::CutSceneClip> r = [] {
      Record<game::CutSceneClip> out;
      out.Add("trigger", &game::CutSceneClip::trigger, "its name: Unsleep, UnsleepSecond, Fall, GameOver", true);
      out.Add("fromCurrentPose", &game::CutSceneClip::fromCurrentPose, "blends in from where the player stands");
      out.Add("relative", &game::CutSceneClip::relative, "keys are in the frame of the starting pose");
      out.Add("keys", &game::CutSceneClip::keys, "the poses in time order", true);
      return out;
    }();
    return r;
  }
};

namespace kinds {

namespace {

// A member inherited from a base, as a member of the kind's own type.
template <class Derived, class Base, class V>
V Derived::*Of(V Base::*member) {
  return static_cast<V Derived::*>(member);
}

// The fields every chapter has from Quest.
template <class C>
ComponentKind<C>& QuestFields(ComponentKind<C>& kind) {
  return kind.Field("title", Of<C>(&qs::Quest::_questName), "shown when it starts")
      .Field("tasks", Of<C>(&qs::Quest::_taskTexts), "its task lines T0, T1, ... in order")
      .Field("closingDoors", Of<C>(&qs::Quest::_closingDoors), "doors it shuts when it starts (if it does)")
      .Field("enemyPoints", Of<C>(&qs::Quest::_enemyDefauldPointParent), "the parent of its default patrol points");
}

}  // namespace

void RegisterChapterKinds(KindRegistry& kinds) {
  using qs::ChapterOne;
  QuestFields(kinds.Component<ChapterOne>("ChapterOne", "Chapter one: the office, the code note, the bronze symbol."))
      .Setter<engine::Ref<game::UIController>>(
          "uiController",
          [](ChapterOne& c, engine::Ref<game::UIController>&& ui) {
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

  kinds.Component<game::PlayerCutScene>("PlayerCutScene", "On the player: the body's cut-scene clips, played by GameActions.")
      .Field("clips", &game::PlayerCutScene::_clips)
      .Field("camera", &game::PlayerCutScene::_camera, "the camera that pitches (the body turns)");

  using game::TutorialController;
  kinds.Component<TutorialController>("TutorialController", "The first-play hints; ends when `involveDoor` is used.")
      .Setter<engine::Ref<game::UIController>>(
          "hud",
          [](TutorialController& t, engine::Ref<game::UIController>&& ui) {
            if (game::UIController* hud = ui.get()) content::BuildTutorialHints(t, *hud);
          },
          "the HUD (a GameHud) that shows the hints, made beside its controls")
      .Field("involveDoor", &TutorialController::_involveDoor)
      .Field("inventory", &TutorialController::_inventoryUiController)
      .Field("helpCodePart", &TutorialController::_helpCodePart)
      .Field("helpLamp", &TutorialController::_helpLamp)
      .Field("helpJoystik", &TutorialController::_helpJoystik)
      .Field("helpRotate", &TutorialController::_helpRotate)
      .Field("helpNoize", &TutorialController::_helpNoize)
      .Field("helpTask", &TutorialController::_helpTask)
      .Field("helpInteract", &TutorialController::_helpInteract)
      .Field("helpPickUp", &TutorialController::_helpPickUp)
      .Field("helpHide", &TutorialController::_helpHide)
      .Field("helpItem", &TutorialController::_helpItem)
      .Field("helpOnHide", &TutorialController::_helpOnHide)
      .Field("taskButton", &TutorialController::_taskBtn)
      .Field("moveStick", &TutorialController::_moveBtn)
      .Field("lookPad", &TutorialController::_rotateBtn);

  kinds.Component<game::Ghost>("Ghost", "A figure of a ghost scene: fades in, moves, fades out.")
      .Field("animation", &game::Ghost::_animationStateName, "the trigger it moves by")
      .Field("fadeIn", &game::Ghost::_fadeInTime, "seconds")
      .Field("fadeOut", &game::Ghost::_fadeOutTime, "seconds")
      .Field("alpha", &game::Ghost::_fadeAlpha, "opacity when shown")
      .Field("motionDelay", &game::Ghost::_motionDelayTime, "seconds between showing and moving");

  using game::GhostSceneController;
  kinds.Component<GhostSceneController>("GhostScene", "A ghost scene: the Ghosts among its children, with sounds.")
      .Field("sounds", Of<GhostSceneController>(&game::AnimatedObject::_audioClips))
      .Field("playOnce", Of<GhostSceneController>(&game::AnimatedObject::_playOnce))
      .Field("sceneTime", &GhostSceneController::_sceneTime, "seconds the figures stay")
      .Field("useInChapter", &GhostSceneController::_useInChapter, "a chapter's id: retired once it is done; All: never");

  kinds.Component<game::ActivationGhostTrigger>("GhostTrigger", "On a trigger volume: the player walking in plays a ghost scene.")
      .Required("scene", &game::ActivationGhostTrigger::_ghostSceneController);

  kinds.Component<game::TriggerHide>("DoorSlamScare", "On a trigger volume: turns the player, slams a door open, then a ghost scene.")
      .Required("door", &game::TriggerHide::_door)
      .Field("target", &game::TriggerHide::_target, "what the player is turned to face")
      .Field("scene", &game::TriggerHide::_ghostScene)
      .Field("sound", &game::TriggerHide::_audioClip)
      .Field("playOnce", &game::TriggerHide::_playOnce);

  kinds.Component<game::Tarakan>("Cockroach", "A screen image that runs across now and then and can be squashed.")
      .Field("path", &game::Tarakan::_movement)
      .Field("body", &game::Tarakan::_tarakan)
      .Field("smashes", &game::Tarakan::_smashs);

  kinds.Component<game::Random2DMovement>("WanderingPoint", "Wanders at random around where it started, in its plane.")
      .Field("speed", &game::Random2DMovement::_speed)
      .Field("size", &game::Random2DMovement::_sizeMultiplayer)
      .Field("offset", &game::Random2DMovement::_offset);

  kinds.Component<game::AudioTrigger>("AudioTrigger", "On a trigger volume: plays a clip on its own source when the player walks in.")
      .Field("clip", &game::AudioTrigger::_audioClip)
      .Field("playOnce", &game::AudioTrigger::_playOnce);
  kinds.Component<game::MusicTrigger>("MusicTrigger", "On a trigger volume: its music plays while the player is inside.")
      .Required("music", &game::MusicTrigger::_music);
  kinds.Component<game::GlobalMusicTrigger>("GlobalMusicTrigger", "On a trigger volume: each entry toggles the game music to its own and back.")
      .Required("music", &game::GlobalMusicTrigger::_music);
}

}  // namespace kinds
}  // namespace content::level
