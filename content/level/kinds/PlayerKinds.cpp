// Kinds for the player and what surrounds the player: the player rig, the HUD, hiding places,
// fear zones, and the arena's walker and script.
#include "content/ArenaScript.h"
#include "content/PlayerRig.h"
#include "content/TestArena.h"
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "content/menu/MenuAssets.h"
#include "game/player/DemonController.h"
#include "game/player/FearZone.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace content::level::kinds {

namespace {

// Stands in as the spec of ArenaWalker, which reads nothing from the level.
struct NoFields {};

// The HUD is optional: a rig without one is still built, only not connected.
struct PlayerRigSpec {
  engine::Ref<game::UIController> hud;
  // All layers but bit 2: 1 << 2 is 4, and its complement is -5, with every other bit set. A level
  // that writes its own mask replaces this whole value, so it must leave out bit 2 itself if the
  // probe is still to ignore that layer.
  int probeMask = ~(1 << 2);
};

// Off by default, so a level whose time should wait for the loading screen has to ask for it.
struct HudSpec {
  bool freezeOnStart = false;
};

}  // namespace

// The rig, the HUD and the arena's walker are Figures, each built by a function that makes several
// parts. Hiding places, fear zones, the demon and the arena's script are single components whose
// fields are bound directly to their members.
void RegisterPlayerKinds(KindRegistry& kinds) {
  // The Children paths name objects that BuildPlayerRig creates, nested as the slashes show. They
  // must follow any change to the rig's hierarchy.
  kinds.Figure<PlayerRigSpec>("PlayerRig",
                              "The player, built in code: mover, probe, look, fear, hands with the lamp, voice, and "
                              "the camera at eye height. The object is the body's origin, 1 m above the floor.")
      .Field("hud", &PlayerRigSpec::hud, "the object with the HUD's UIController (a GameHud)")
      .Field("probeMask", &PlayerRigSpec::probeMask, "layers the probe's ray sees, as bits")
      .Children({"Camera", "Camera/LeftHand", "Camera/LeftHand/Lamp", "Camera/LeftHand/Lamp/LampLight", "Camera/RightHand"})
      .Build([](engine::GameObject& go, const PlayerRigSpec& s, BuildContext& build) {
        PlayerRigOptions options;
        options.probeMask = s.probeMask;
        // Sounds are loaded only when the build has them; otherwise the options keep their default
        // sounds member. The asset directory on the next line is set in either case.
        if (build.sounds()) options.sounds = PlayerSounds::Load(build.AssetPath(""));
        options.assetDirectory = build.AssetPath("");
        const PlayerRigParts player = BuildPlayerRig(go, options);
        // The rig must be built first, as ConnectHud needs the parts it returns. A missing HUD
        // gives null here and the connection is skipped.
        if (auto* ui = s.hud.get()) ConnectHud(HudOf(*ui), player);
      });

  kinds.Figure<HudSpec>("GameHud",
                        "The in-game HUD, built in code: a UIController with its EffectUIController on the object, "
                        "and the Canvas with the game screen (a root of its own).")
      .Field("freezeOnStart", &HudSpec::freezeOnStart, "time waits for the loading screen to let it run")
      .WakesFirst()
      .Build([](engine::GameObject& go, const HudSpec& s, BuildContext& build) {
        // Stays null in a build without sounds, and BuildHud is then given that null. Otherwise
        // the clip is moved in, since it is not used here again.
        std::shared_ptr<const engine::AudioClip> click;
        if (build.sounds()) click = content::menu::ClickClip({.assetDirectory = build.AssetPath("")});
        BuildHud(go, s.freezeOnStart, std::move(click));
      });

  // The points for going in and coming out are required, while "bed" may be left out, since only a
  // bed has something to lift.
  kinds.Component<game::HideComponent>("HideComponent", "A hiding place: a bed, a table or a locker, on its collider.")
      .Required("kind", &game::HideComponent::_hidenName, "Bad (a bed), Table or Shelf (a locker)")
      .Required("hideIn", &game::HideComponent::_hideInPoint, "where the player lies or stands inside")
      .Required("hideOut", &game::HideComponent::_HideOutPoint, "where the player steps out, facing its forward")
      .Field("bed", &game::HideComponent::_bad, "the Animator that lifts the bed");

  kinds.Component<game::FearZone>("FearZone",
                                  "A fear statue's dark zone, on a trigger volume: deadly without light after "
                                  "\"timeToDeath\" seconds.")
      .Field("timeToDeath", &game::FearZone::_timeToDeath, "seconds")
      .Field("voices", &game::FearZone::_playerVoices, "the player's lines on entering");

  // Its three fields are all optional to the level. The component belongs on the same object as a
  // FearZone, whose sound source plays the voice.
  kinds.Component<game::DemonController>("Demon", "On a fear zone: the demon shown before a player who dies of fear.")
      .Field("figure", &game::DemonController::_demonTemplate, "the demon's template (an inactive object)")
      .Field("voice", &game::DemonController::_voice, "played from the zone's sound source")
      .Field("hit", &game::DemonController::_hit, "1.4 s after the voice");

  kinds.Component<ArenaScript>("ArenaScript", "The arena's stand-in for a chapter: hands over the lamp when it is taken and says what it is for.");

  // Needs nothing from the level and hands the object straight to MakeArenaWalker. The camera and
  // lamp names in Children must match what that function makes.
  kinds.Figure<NoFields>("ArenaWalker",
                         "A bare walker for trying a level without the game: a capsule with the first-person mover "
                         "(origin at its feet), a camera with a hand lamp, and touch controls.")
      .Children({"ArenaCamera", "ArenaCamera/ArenaLamp"})
      .Build([](engine::GameObject& go, const NoFields&, BuildContext&) { MakeArenaWalker(go); });
}

}  // namespace content::level::kinds
