// One frame of the test arena with the Butcher and the player: chasing (the path to the player
// is planned again every chase frame) with the probe, the fear check and physics running, and
// on patrol.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/ButcherFigure.h"
#include "content/PlayerRig.h"
#include "content/SwingDoor.h"
#include "content/TestArena.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float g = content::TestArena::kGroundY;

struct Arena {
  std::unique_ptr<engine::Engine> engine;
  game::EnemyController* enemy = nullptr;
  GameObject* player = nullptr;
};

GameObject* RootNamed(engine::Scene& scene, const char* name) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (root->name() == name) return root;
  return nullptr;
}

// The arena with the player standing in RoomB in the Butcher's view (chase), or far out of his
// sight and hearing (patrol).
std::unique_ptr<Arena> MakeArena(bool chase) {
  auto arena = std::make_unique<Arena>();
  engine::Log::SetStderrEnabled(false);
  arena->engine = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  engine::DataDirectory::Install(engine::DataDirectory(std::filesystem::temp_directory_path() / "fivelocks-bench-game"));
  GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();

  engine::SceneManager::Register("BenchArena", [&, chase](engine::Scene& scene) {
    content::BuildTestArena(scene);
    content::FitSwingDoor(RootNamed(scene, "ArenaDoor"));
    const content::HudParts hud = content::BuildHud(/*freezeOnStart=*/false);
    // Chase: on top of the crate, where the Butcher sees the player but can never come close
    // (the path ends beside the crate, found again every frame). Patrol: far above the house,
    // beyond sight and hearing, held there without gravity.
    content::PlayerRigOptions rig;
    rig.position = chase ? Vector3(11.5f, g + 2.0f, 3.0f) : Vector3(12.0f, 60.0f, 12.0f);
    const content::PlayerRigParts player = content::BuildPlayerRig(rig);
    content::ConnectHud(hud, player);
    player.player->GetComponent<engine::FirstPersonController>()->SetGravity(0.0f);
    arena->player = player.player;

    content::ButcherOptions options;
    options.position = {10.5f, g, 1.5f};
    for (const char* name : {"Patrol1", "Patrol2", "Patrol3"}) options.route.push_back(&RootNamed(scene, name)->transform());
    arena->enemy = content::BuildButcher(options)->GetComponent<game::EnemyController>();
    arena->enemy->SetPlayer(player.controller);
  });
  engine::SceneManager::LoadScene("BenchArena");
  arena->engine->RunFrames(2);
  if (chase) {
    // Runs after the player without ever striking: the chase goes on for as long as we measure.
    arena->enemy->ChangeDeadDistance(0.0f);
    for (int i = 0; i < 600 && (!arena->enemy->IsDetectPlayer() || arena->enemy->DelayDetecting()); ++i)
      arena->engine->RunFrames(1);
  } else {
    arena->engine->RunFrames(30);
  }
  return arena;
}

void BM_ArenaFrameChasing(benchmark::State& state) {
  auto arena = MakeArena(true);
  if (!arena->enemy->IsDetectPlayer()) state.SkipWithError("the Butcher does not see the player");
  for (auto _ : state) arena->engine->Tick(1.0f / 60.0f);
  state.counters["chasing"] = arena->enemy->IsDetectPlayer() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFrameChasing)->Unit(benchmark::kMicrosecond);

void BM_ArenaFramePatrolling(benchmark::State& state) {
  auto arena = MakeArena(false);
  for (auto _ : state) arena->engine->Tick(1.0f / 60.0f);
  state.counters["chasing"] = arena->enemy->IsDetectPlayer() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFramePatrolling)->Unit(benchmark::kMicrosecond);

}  // namespace
