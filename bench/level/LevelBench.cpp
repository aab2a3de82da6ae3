// Two houses: the house-sized test level (content/levels/BenchHouse.json: 30 rooms, 40 lights,
// 200 pieces of furniture, the player and the Butcher) and the game level's house
// (content/levels/house/House.json: three floors, 49 rooms). For each: reading and building it,
// loading it whole (with its colliders in the physics world and its navigation mesh baked), and
// one headless frame of it with the Butcher chasing the player.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "content/LevelScenes.h"
#include "content/level/Level.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"

namespace {

using Clock = std::chrono::steady_clock;

struct House {
  const char* file;          // the level file's name under content/levels
  engine::Vector3 toPlayer;  // from the Butcher to where the player is held, in his room
  std::optional<engine::Vector3> butcher;  // where he is put first, when not where he starts
};
const House kBench{"BenchHouse", {-2.2f, 2.0f, 0.0f}, std::nullopt};
// In the main hall, where the floor under the player is the only floor near him.
const House kGame{"house/House", {0.0f, 2.0f, 2.2f}, engine::Vector3(15.0f, 1.0f, 3.0f)};

void Register(const House& house) { content::RegisterLevelScene("House", content::LevelFile(house.file)); }

std::unique_ptr<engine::Engine> FreshEngine() {
  engine::Log::SetStderrEnabled(false);
  auto e = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = 1});
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  engine::DataDirectory::Install(engine::DataDirectory(std::filesystem::temp_directory_path() / "fivelocks-bench-level"));
  engine::GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
  return e;
}

// Parsing and checking the file: nothing is built.
void BM_HouseRead(benchmark::State& state, const House& house) {
  for (auto _ : state) {
    content::level::Problems problems;
    auto plan = content::level::ReadLevelFile(content::LevelFile(house.file), problems);
    if (!plan) state.SkipWithError(problems.ToString().c_str());
    benchmark::DoNotOptimize(plan);
  }
}
BENCHMARK_CAPTURE(BM_HouseRead, bench, kBench)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseRead, game, kGame)->Unit(benchmark::kMillisecond);

// Parsing and building every object and component, without waking them and without the bake.
void BM_HouseReadAndBuild(benchmark::State& state, const House& house) {
  for (auto _ : state) {
    auto engine = FreshEngine();
    double seconds = 0.0;
    engine::SceneManager::Register("House", [&](engine::Scene&) {
      const auto start = Clock::now();
      content::level::Problems problems;
      auto plan = content::level::ReadLevelFile(content::LevelFile(house.file), problems);
      if (!plan || !content::level::BuildLevel(*plan, problems)) state.SkipWithError(problems.ToString().c_str());
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
    });
    engine::SceneManager::LoadSceneAsync("House");
    engine->Tick(0.0f);  // builds; the scene would wake on the next frame
    state.SetIterationTime(seconds);
  }
}
BENCHMARK_CAPTURE(BM_HouseReadAndBuild, bench, kBench)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseReadAndBuild, game, kGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Everything a load does: read, build, wake (colliders into the physics world), the first
// frame, and the navigation mesh baked.
void BM_HouseLoad(benchmark::State& state, const House& house) {
  for (auto _ : state) {
    auto engine = FreshEngine();
    Register(house);
    const auto start = Clock::now();
    engine::SceneManager::LoadScene("House");
    engine->Tick(1.0f / 60.0f);
    auto* surface = engine::GameObject::Find("Navigation")->GetComponent<engine::NavMeshSurface>();
    if (surface->bakePending()) surface->Bake();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!surface->data()) state.SkipWithError("no navigation mesh");
  }
}
BENCHMARK_CAPTURE(BM_HouseLoad, bench, kBench)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HouseLoad, game, kGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// One frame with the Butcher chasing the player across the house (his path planned again every
// chase frame), the probe, the fear check, physics and the HUD running.
void BM_HouseFrameChasing(benchmark::State& state, const House& house) {
  auto engine = FreshEngine();
  Register(house);
  engine::SceneManager::LoadScene("House");
  engine->RunFrames(2);
  auto* enemy = game::EnemyController::Instance();
  auto* player = game::PlayerController::Instance();
  if (!enemy || !player) {
    state.SkipWithError("no Butcher or no player");
    return;
  }
  if (house.butcher) {
    engine::GameObject* spot = engine::GameObject::Create("ButcherSpot");
    spot->transform().SetPosition(*house.butcher);
    enemy->ChangePosition(&spot->transform());
    engine->RunFrames(1);
  }
  // In front of him across the room, held a metre above the floor without gravity, out of his
  // reach: he never gets there and never strikes, so the chase goes on for as long as we measure.
  const engine::Vector3 at = enemy->transform().position() + house.toPlayer;
  player->Movement()->SetGravity(0.0f);
  player->Movement()->Teleport(at, engine::Quat::Euler(0.0f, 90.0f, 0.0f));
  enemy->transform().LookAt(at);
  enemy->ChangeDeadDistance(0.0f);
  for (int i = 0; i < 600 && (!enemy->IsDetectPlayer() || enemy->DelayDetecting()); ++i) engine->RunFrames(1);
  if (!enemy->IsDetectPlayer()) state.SkipWithError("the Butcher does not see the player");
  int chasing = 0, frames = 0;
  for (auto _ : state) {
    engine->Tick(1.0f / 60.0f);
    // Where he can push the player about (the game's house), the player is held in place.
    if (house.butcher) player->Movement()->Teleport(at, engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    chasing += enemy->IsDetectPlayer() ? 1 : 0;
    ++frames;
  }
  // The share of the measured frames he spent chasing.
  state.counters["chasing"] = frames ? static_cast<double>(chasing) / frames : 0.0;
}
BENCHMARK_CAPTURE(BM_HouseFrameChasing, bench, kBench)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HouseFrameChasing, game, kGame)->Unit(benchmark::kMicrosecond);

}  // namespace
