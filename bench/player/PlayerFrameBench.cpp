// One frame of the playable arena as a player plays it: the HUD, the hands, the probe looking at
// the furniture, the fear check, the mover and the Butcher on his patrol; and the player's own
// frame at its busiest: sprinting round the room with the lamp on (noise every frame, breathing,
// the probe, the fear check and the mover's sweeps), the Butcher standing frozen so that the run
// never ends in a kill.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "content/PlayableArena.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/InputAxes.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"

namespace {

struct Arena {
  std::unique_ptr<engine::Engine> engine;
  game::PlayerController* player = nullptr;
  std::filesystem::path data;

  Arena() {
    engine::Log::SetStderrEnabled(false);
    data = std::filesystem::temp_directory_path() / "fivelocks-bench-player";
    std::filesystem::create_directories(data);
    engine = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
    engine::DataDirectory::Install(engine::DataDirectory(data));
    content::RegisterPlayableArena();
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    engine->RunFrames(2);
    player = game::PlayerController::Instance();
  }
  ~Arena() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
};

void BM_ArenaFrameOnPatrol(benchmark::State& state) {
  Arena arena;
  // The player stays in the first room, looking around; the Butcher walks his route next door.
  int frame = 0;
  for (auto _ : state) {
    engine::InputAxes::Set("H", (frame++ / 120) % 2 == 0 ? 20.0f : -20.0f);
    arena.engine->Tick(1.0f / 60.0f);
  }
  state.counters["dead"] = arena.player->IsDead() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFrameOnPatrol)->Unit(benchmark::kMicrosecond);

void BM_ArenaFrameSprintingWithTheLamp(benchmark::State& state) {
  Arena arena;
  game::EnemyController::Instance()->Deactivate();
  arena.player->FindLamp();
  arena.player->SwitchLampState();
  int frame = 0;
  for (auto _ : state) {
    // Round and round the first room at full deflection: heard every frame.
    engine::InputAxes::Set("Vertical", 1.0f);
    engine::InputAxes::Set("H", 60.0f);
    if (++frame % 600 == 0) arena.player->TeleportToPoint(arena.player->transform());
    arena.engine->Tick(1.0f / 60.0f);
  }
  state.counters["dead"] = arena.player->IsDead() ? 1.0 : 0.0;
  state.counters["breathing"] = arena.player->AudioController()->Breathing() ? 1.0 : 0.0;
}
BENCHMARK(BM_ArenaFrameSprintingWithTheLamp)->Unit(benchmark::kMicrosecond);

}  // namespace
