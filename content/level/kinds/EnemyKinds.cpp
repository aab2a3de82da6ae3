// Kinds for the Butcher.
#include "content/ButcherFigure.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"

namespace content::level::kinds {

namespace {

struct ButcherSpec {
  std::vector<engine::Transform*> route;
  engine::Ref<game::PlayerController> player;
  // Every bit is set except bit 2, so by default he sees all layers but layer 2.
  int raycastMask = ~(1 << 2);
};

}  // namespace

void RegisterEnemyKinds(KindRegistry& kinds) {
  kinds.Figure<ButcherSpec>("Butcher",
                            "The Butcher, built in code: his body and clips, voice and footsteps, collider, navigation "
                            "agent and EnemyController. The object is where he stands.")
      .Field("route", &ButcherSpec::route, "his patrol points, in order")
      .Field("player", &ButcherSpec::player, "the player he hunts (a PlayerRig)")
      .Field("raycastMask", &ButcherSpec::raycastMask, "layers his sight sees, as bits")
      .Children({"Model", "*"})
      .Build([](engine::GameObject& go, const ButcherSpec& s, BuildContext& build) {
        ButcherOptions options;
        options.route = s.route;
        options.raycastMask = s.raycastMask;
        // Clips are loaded only when the build has sounds. Otherwise the options keep their
        // initial, unloaded set.
        if (build.sounds()) options.sounds = ButcherSounds::Load(build.AssetPath(""));
        // His modelled body (the primitive figure when the file cannot be read).
        options.bodyAssets = build.AssetPath("");
        // All options must be filled in before this call, which takes them in one go.
        BuildButcher(go, options);
        // The player is set last because the EnemyController is only there once BuildButcher has
        // run. With no player given, the step is left out and he is still built.
        if (auto* player = s.player.get()) go.GetComponent<game::EnemyController>()->SetPlayer(player);
      });
}

}  // namespace content::level::kinds
