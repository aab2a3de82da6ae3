// Frame time of drawing a lamp-lit room at 1280×720 with whatever GL the machine has (Mesa's
// llvmpipe on CI). Run with SDL_VIDEODRIVER=offscreen or under xvfb-run when there is no display.
// Optional argument: --shot=FILE saves the last frame, to look at what was measured.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

std::string shotPath;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1.0e-9;
}

void Place(const SharedMesh& mesh, const SharedMaterial& m, const Vector3& at, const Vector3& euler = Vec3::zero) {
  GameObject* go = GameObject::Create("Part");
  go->transform().SetPosition(at);
  go->transform().SetEulerAngles(euler);
  go->AddComponent<MeshRenderer>(mesh, m);
}

// Three rooms in a row along +z with doorways, furniture, a bulb in each and the player's lamp.
void BuildHouse() {
  auto floor = Material::Create("Boards", {0.32f, 0.22f, 0.14f, 1.0f});
  auto wall = Material::Create("Wallpaper", {0.42f, 0.40f, 0.33f, 1.0f});
  auto wood = Material::Create("Wood", {0.28f, 0.17f, 0.1f, 1.0f});
  wood->SetSmoothness(0.45f);
  auto cloth = Material::Create("Cloth", {0.35f, 0.1f, 0.08f, 1.0f});
  auto metal = Material::Create("Metal", {0.3f, 0.32f, 0.33f, 1.0f});
  metal->SetSmoothness(0.8f);
  auto bulb = Material::Create("Bulb", {1.0f, 0.9f, 0.7f, 1.0f});
  bulb->SetEmission({1.0f, 0.75f, 0.45f}, 4.0f);
  auto glass = Material::Create("Glass", {0.6f, 0.7f, 0.75f, 0.3f});
  glass->SetTransparent(true);
  glass->SetSmoothness(0.9f);

  const auto floorMesh = Mesh::Plane({6.0f, 6.0f}, 4);
  const auto sideWall = Mesh::Box({0.15f, 3.0f, 6.0f});
  const auto endWall = Mesh::Box({2.2f, 3.0f, 0.15f});
  for (int room = 0; room < 3; ++room) {
    const float z = 3.0f + 6.0f * static_cast<float>(room);
    Place(floorMesh, floor, {0.0f, 0.0f, z});
    Place(floorMesh, wall, {0.0f, 3.0f, z}, {180.0f, 0.0f, 0.0f});
    Place(sideWall, wall, {-3.0f, 1.5f, z});
    Place(sideWall, wall, {3.0f, 1.5f, z});
    // The far wall with a doorway in the middle.
    Place(endWall, wall, {-1.9f, 1.5f, z + 3.0f});
    Place(endWall, wall, {1.9f, 1.5f, z + 3.0f});
    Place(Mesh::Table(), wood, {-1.6f, 0.0f, z + 1.0f});
    Place(Mesh::Bed(), cloth, {1.9f, 0.0f, z - 0.5f});
    Place(Mesh::Locker(), wood, {-2.5f, 0.0f, z - 2.0f}, {0.0f, 90.0f, 0.0f});
    Place(Mesh::Cylinder(0.04f, 0.8f, 12), metal, {0.0f, 2.6f, z});
    Place(Mesh::Sphere(0.09f, 8, 12), bulb, {0.0f, 2.15f, z});
    Place(Mesh::Box({0.9f, 1.2f, 0.02f}), glass, {-1.0f, 1.5f, z + 2.9f});
    GameObject* light = GameObject::Create("Bulb");
    light->transform().SetPosition({0.0f, 2.1f, z});
    light->AddComponent<Light>(LightType::Point, Vector3{1.0f, 0.72f, 0.42f}, 1.1f, 6.0f);
  }
  GameObject* eye = GameObject::Create("PlayerCamera");
  eye->SetTag(Camera::kMainCameraTag);
  eye->transform().SetPosition({0.4f, 1.6f, 0.6f});
  eye->transform().SetEulerAngles({8.0f, -10.0f, 0.0f});
  eye->AddComponent<Camera>();
  auto* fx = eye->AddComponent<ScreenEffects>();
  fx->overlayIntensity = 1.5f;
  GameObject* lamp = GameObject::Create("Lamp", &eye->transform());
  lamp->transform().SetLocalPosition({0.25f, -0.3f, 0.2f});
  auto* spot = lamp->AddComponent<Light>(LightType::Spot, Vector3{1.0f, 0.95f, 0.8f}, 5.0f, 14.0f);
  spot->spotAngle = 45.0f;
}

void BM_RenderHouse720p(benchmark::State& state) {
  auto window = Window::Open({.title = "bench", .width = 1280, .height = 720, .hidden = true, .vsync = false});
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context (try SDL_VIDEODRIVER=offscreen or xvfb-run)");
    return;
  }
  Engine engine;
  BuildHouse();
  engine.RunFrames(1);
  GraphicsWorld& world = engine.System<GraphicsWorld>();
  if (const char* fixed = std::getenv("FL_SCALE")) world.SetRenderScale(std::stof(fixed));
  const int w = window->drawableWidth(), h = window->drawableHeight();
  world.SetScreenSize(w, h);
  SceneRenderer renderer;
  UiRenderer ui(renderer.textures());
  float t = 0.0f;
  auto frame = [&] {
    window->PollEvents({});
    renderer.Render(world, Camera::main(), w, h, t);
    ui.Begin(w, h);
    ui.DrawRect({40.0f, 40.0f, 200.0f, 200.0f}, {1.0f, 1.0f, 1.0f, 0.15f});
    ui.DrawText("Найдите ключ — Find the key", {300.0f, 640.0f, 700.0f, 50.0f}, 36.0f, {0.9f, 0.9f, 0.85f, 1.0f},
                TextAlign::Center);
    ui.End();
    // Wait for the picture itself, not just for the commands to be queued.
    glFinish();
    t += 1.0f / 60.0f;
  };
  frame();  // first frame uploads meshes and compiles lazily
  const double cpuStart = ProcessCpuSeconds();
  double best = 1e9;
  for (auto _ : state) {
    const double t0 = ProcessCpuSeconds(); (void)t0;
    const auto w0 = std::chrono::steady_clock::now();
    frame();
    window->SwapBuffers();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count());
  }
  state.counters["best_ms"] = best;
  if (const char* n = std::getenv("FL_EXTRA")) for (int i = 0; i < std::atoi(n); ++i) { frame(); window->SwapBuffers(); }
  // Every thread's work per frame (the GL driver's too): steadier than the wall clock on a busy machine.
  state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = renderer.stats().drawCalls;
  state.counters["pointLights"] = renderer.stats().pointLights;
  if (!shotPath.empty()) {
    frame();
    SavePng(ReadFramebuffer(w, h), shotPath);
  }
}
BENCHMARK(BM_RenderHouse720p)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--shot=", 7) == 0) shotPath = argv[i] + 7;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
