// Frame rate of drawing what a player sees at 1280×720 with whatever GL the machine has (Mesa's
// llvmpipe on CI): the house-sized level (content/levels/BenchHouse.json: 30 rooms, 40 lights,
// 200 pieces of furniture, the Butcher) looked round room by room, the playable arena as the
// game plays it, and the game's house seen from three places (the main hall, the upper north
// corridor, the crypt in the basement). Each at the default
// settings (the render scale adapting to hold 60 fps: argument 0) and at render scale 1.0
// (argument 100).
//
// Run with SDL_VIDEODRIVER=offscreen (or under xvfb-run) when there is no display; the measure
// these scenes are held to is two software-rendering threads on two CPUs:
//   LP_NUM_THREADS=2 taskset -c 0,1 bench_render
// Optional argument: --shot=DIR saves each benchmark's last frame there, to look at what was
// measured.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/LevelScenes.h"
#include "content/PlayableArena.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Screen.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerController.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// Frames drawn before measuring, so an adapting scale has settled.
constexpr int kWarmUp = 120;

std::filesystem::path shotDirectory;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1.0e-9;
}

// Draws frames of the current engine's world as the window loop does (the world, then its UI),
// waiting for each picture to be finished. `step` advances the scene to a moment, seconds.
void Measure(benchmark::State& state, Window& window, Engine& engine, const std::function<void(float)>& step,
             const std::string& shotName) {
  GraphicsWorld& world = engine.System<GraphicsWorld>();
  world.SetRenderScale(state.range(0) == 0 ? std::nullopt
                                           : std::optional<float>(static_cast<float>(state.range(0)) / 100.0f));
  const int w = window.drawableWidth(), h = window.drawableHeight();
  world.SetScreenSize(w, h);
  Screen::SetSize(w, h);
  SceneRenderer renderer;
  UiRenderer ui(renderer.textures());
  if (!renderer.ok() || !ui.ok()) {
    state.SkipWithError("the renderer could not start");
    return;
  }
  float t = 0.0f;
  auto frame = [&] {
    window.PollEvents({});
    step(t);
    renderer.Render(world, Camera::main(), w, h, t);
    DrawUi(ui, w, h);
    // Wait for the picture itself, not just for the commands to be queued.
    glFinish();
    window.SwapBuffers();
    t += 1.0f / 60.0f;
  };
  for (int i = 0; i < kWarmUp; ++i) frame();
  const double cpuStart = ProcessCpuSeconds();
  for (auto _ : state) frame();
  const auto frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // Every thread's work per frame (the GL driver's too): steadier than the clock on a busy machine.
  state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / frames;
  const RenderStats& s = renderer.stats();
  state.counters["scale"] = s.renderScale;
  state.counters["draws"] = s.drawCalls;
  state.counters["objects"] = s.objects;
  state.counters["culled"] = s.culled;
  state.counters["rooms"] = s.roomsVisible;
  if (!shotDirectory.empty()) SavePng(ReadFramebuffer(w, h), shotDirectory / (shotName + ".png"));
}

std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
  auto window = Window::Open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
  if (!window) state.SkipWithError("no OpenGL 3.3 context (try SDL_VIDEODRIVER=offscreen or xvfb-run)");
  return window;
}

std::string ShotName(const char* scene, const benchmark::State& state) {
  return std::string(scene) + (state.range(0) == 0 ? "-adaptive" : "-scale" + std::to_string(state.range(0)));
}

// A fresh engine with the stored settings and data directory a level's figures expect.
std::unique_ptr<Engine> GameEngine() {
  Log::SetStderrEnabled(false);
  const auto data = std::filesystem::temp_directory_path() / "fivelocks-bench-render";
  std::filesystem::create_directories(data);
  auto engine = std::make_unique<Engine>(EngineOptions{.seed = 1});
  Prefs::Install(std::make_unique<SettingsStore>());
  DataDirectory::Install(DataDirectory(data));
  return engine;
}

void BM_RenderTestHouse(benchmark::State& state) {
  auto window = OpenWindow(state);
  if (!window) return;
  auto engine = GameEngine();
  GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
  content::RegisterLevelScene("BenchHouse");
  SceneManager::LoadScene("BenchHouse");
  engine->RunFrames(2);
  game::PlayerController* player = game::PlayerController::Instance();
  const auto& rooms = engine->System<GraphicsWorld>().rooms();
  if (!player || rooms.empty()) {
    state.SkipWithError("the level has no player or no rooms");
    return;
  }
  player->Movement()->SetGravity(0.0f);
  // The player stands two seconds in each room in turn, turning round; the Butcher patrols.
  auto lookRound = [&](float t) {
    const auto room = static_cast<std::size_t>(t / 2.0f) % rooms.size();
    const Mesh::Bounds box = rooms[room]->worldBounds();
    const Vector3 at{box.center().x, box.min.y + 1.2f, box.center().z};
    player->Movement()->Teleport(at, Quat::Euler(0.0f, t * 60.0f, 0.0f));
    engine->Tick(1.0f / 60.0f);
  };
  Measure(state, *window, *engine, lookRound, ShotName("house", state));
  state.counters["lights"] = static_cast<double>(engine->System<GraphicsWorld>().lights().size());
}
BENCHMARK(BM_RenderTestHouse)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_RenderPlayableArena(benchmark::State& state) {
  auto window = OpenWindow(state);
  if (!window) return;
  auto engine = GameEngine();
  content::RegisterPlayableArena();
  SceneManager::LoadScene(content::kPlayableArenaScene);
  engine->RunFrames(2);
  // The game runs as it plays: the Butcher on his patrol, the HUD, the player standing.
  Measure(state, *window, *engine, [&](float) { engine->Tick(1.0f / 60.0f); }, ShotName("arena", state));
}
BENCHMARK(BM_RenderPlayableArena)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Where the player stands in the game's house, looking which way, and whether the lamp is lit.
struct HousePlace {
  const char* shot;
  Vector3 at;  // the body's origin, 1 m above the floor
  float yaw;   // degrees, 0 looking north (+z)
  bool lamp;
};

void BM_RenderGameHouse(benchmark::State& state, const HousePlace& place) {
  auto window = OpenWindow(state);
  if (!window) return;
  auto engine = GameEngine();
  GameObject::Create("EnemyBehaviour")->AddComponent<game::EnemyBehaviourController>();
  content::RegisterLevelScene("House", content::LevelFile("house/House"));
  SceneManager::LoadScene("House");
  engine->RunFrames(2);
  auto* player = game::PlayerController::Instance();
  if (!player) {
    state.SkipWithError("the house has no player");
    return;
  }
  player->Movement()->Teleport(place.at, Quat::Euler(0.0f, place.yaw, 0.0f));
  if (place.lamp)
    if (auto* hands = player->GetComponent<game::PlayerAnimations>()) hands->ActivateLamp();
  engine->RunFrames(2);
  // The game runs as it plays: the Butcher on his patrol, the HUD, the player standing.
  Measure(state, *window, *engine, [&](float) { engine->Tick(1.0f / 60.0f); }, ShotName(place.shot, state));
}
BENCHMARK_CAPTURE(BM_RenderGameHouse, hall, HousePlace{"game-hall", {13.5f, 2.0f, 1.5f}, 35.0f, false})
    ->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_RenderGameHouse, upper_corridor, HousePlace{"game-corridor", {7.0f, 5.5f, 15.5f}, 90.0f, true})
    ->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_CAPTURE(BM_RenderGameHouse, basement, HousePlace{"game-crypt", {21.0f, -1.5f, 10.8f}, 0.0f, true})
    ->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--shot=", 7) == 0) shotDirectory = argv[i] + 7;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
