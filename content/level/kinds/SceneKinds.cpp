// Kinds for the level's scripted moments (the player's cut-scene clips), the tutorial, the ghost
// scenes and scares, and the volumes that play sounds or change the music.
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
#include "game/scares/Ghost.h"
#include "game/scares/GhostSceneController.h"
#include "game/scares/Tarakan.h"
#include "game/scares/TriggerHide.h"
#include "game/tutorial/TutorialController.h"
#include "game/world/CodeLock.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"

namespace content::level {

// Makes the scripted moments available to level data: records for a cut-scene clip and its keys,
// then one function that registers the components around them, from the tutorial to ghosts, scares
// and sound volumes. A PlayerCutScene holds clips, a clip holds timed keys, and a key can name an
// event raised when it is reached. Volumes and the scenes they start are separate components
// joined by references, so the same ghost scene can be started by a GhostTrigger or by a
// DoorSlamScare. The tutorial stands apart, since setting its HUD runs code that builds the hints.
template <>
struct RecordFields<game::CutSceneKey> {
  static const Record<game::CutSceneKey>& Get() {
    static const Record<game::CutSceneKey> r = [] {
      Record<game::CutSceneKey> out;
      out.Add("time", &game::CutSceneKey::time, "seconds from the clip's start", true);
      // Half of the 1.8 m capsule is 0.9, so a player standing on a floor at height 2.0 needs a y
      // of 2.9. Writing the floor's height instead would sink the body by half its length.
      out.Add("position", &game::CutSceneKey::position, "the body's centre (1.8 m capsule: feet + 0.9)", true);
      // Angles grow clockwise seen from above: after 0 for north and 90 for east, 180 looks south
      // and 270 west.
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
      // Decides what the keys are measured from. With it, one clip can play from wherever the
      // player happens to be; without it, its keys are tied to one place in the level.
      out.Add("relative", &game::CutSceneClip::relative, "keys are in the frame of the starting pose");
      // The data has to list the keys by rising time, such as 0, 1.5, 4: this binding passes the
      // list on without sorting it.
      out.Add("keys", &game::CutSceneClip::keys, "the poses in time order", true);
      return out;
    }();
    return r;
  }
};

namespace kinds {

// Where a kind is bound to another object it takes a reference given in the data, so the
// components can sit on different objects. Those the data must supply are marked Required, the
// rest are Field.
void RegisterSceneKinds(KindRegistry& kinds) {
  // A key's two angles go to different objects: yaw turns the body, while pitch tilts the camera
  // assigned here.
  kinds.Component<game::PlayerCutScene>("PlayerCutScene", "On the player: the body's cut-scene clips, played by GameActions.")
      .Field("clips", &game::PlayerCutScene::_clips)
      .Field("camera", &game::PlayerCutScene::_camera, "the camera that pitches (the body turns)");

  using game::TutorialController;
  // The "hud" entry is an action, while the others bind members. Setting it passes the tutorial
  // and the HUD to BuildTutorialHints, and the help... keys let the data assign the hint members
  // directly as well.
  kinds.Component<TutorialController>("TutorialController", "The first-play hints; ends when `involveDoor` is used.")
      .Setter<engine::Ref<game::UIController>>(
          "hud",
          [](TutorialController& t, engine::Ref<game::UIController>&& ui) {
            // An empty reference skips the build and the setter just returns, leaving the hints
            // unmade. The HUD's UIController must therefore be resolvable by the time this setter
            // runs, as nothing here tries again.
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

  // These times belong to one figure. How long the figures stay is set once for the whole scene,
  // by "sceneTime" on the GhostScene that has them as children.
  kinds.Component<game::Ghost>("Ghost", "A figure of a ghost scene: fades in, moves, fades out.")
      .Field("animation", &game::Ghost::_animationStateName, "the trigger it moves by")
      .Field("fadeIn", &game::Ghost::_fadeInTime, "seconds")
      .Field("fadeOut", &game::Ghost::_fadeOutTime, "seconds")
      .Field("alpha", &game::Ghost::_fadeAlpha, "opacity when shown")
      .Field("motionDelay", &game::Ghost::_motionDelayTime, "seconds between showing and moving");

  using game::GhostSceneController;
  // The first two members are declared in AnimatedObject, the base, so Of gives their pointers the
  // controller's type; passed bare they would carry the base's type and not match this component.
  kinds.Component<GhostSceneController>("GhostScene", "A ghost scene: the Ghosts among its children, with sounds.")
      .Field("sounds", Of<GhostSceneController>(&game::AnimatedObject::_audioClips))
      .Field("playOnce", Of<GhostSceneController>(&game::AnimatedObject::_playOnce))
      .Field("sceneTime", &GhostSceneController::_sceneTime, "seconds the figures stay")
      .Field("useInChapter", &GhostSceneController::_useInChapter, "a chapter's id: retired once it is done; All: never");

  kinds.Component<game::ActivationGhostTrigger>("GhostTrigger", "On a trigger volume: the player walking in plays a ghost scene.")
      .Required("scene", &game::ActivationGhostTrigger::_ghostSceneController);

  // The ghost scene is optional here although a GhostTrigger requires one, because this scare has
  // effects of its own in the turn and the slam. The door is what it cannot do without.
  kinds.Component<game::TriggerHide>("DoorSlamScare", "On a trigger volume: turns the player, slams a door open, then a ghost scene.")
      .Required("door", &game::TriggerHide::_door)
      .Field("target", &game::TriggerHide::_target, "what the player is turned to face")
      .Field("scene", &game::TriggerHide::_ghostScene)
      .Field("sound", &game::TriggerHide::_audioClip)
      .Field("playOnce", &game::TriggerHide::_playOnce);

  // Data names and class names part ways in several kinds: Cockroach is Tarakan, WanderingPoint is
  // Random2DMovement and DoorSlamScare is TriggerHide. Changing the quoted name affects the level
  // data, changing the class does not.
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
  // Unlike MusicTrigger, which follows the player's presence, this one changes on entry alone: the
  // first and third entries switch to its music, the second and fourth switch back, and walking
  // out leaves the music as it is.
  kinds.Component<game::GlobalMusicTrigger>("GlobalMusicTrigger", "On a trigger volume: each entry toggles the game music to its own and back.")
      .Required("music", &game::GlobalMusicTrigger::_music);
}

}  // namespace kinds
}  // namespace content::level
