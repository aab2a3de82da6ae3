// The arena's navigation: a path query across it with its corners, and a full bake.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/TestArena.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

// Loads the arena and runs one frame before anything is measured, then times either repeated path
// queries or repeated builds of the mesh. Both benchmarks keep their Arena alive through the loop,
// since the scene they look objects up in belongs to its engine.
struct Arena {
  Arena() {
    engine::Log::SetStderrEnabled(false);
    engine = std::make_unique<engine::Engine>();
    content::RegisterTestArena();
    engine::SceneManager::LoadScene(content::kTestArenaScene);
    engine->RunFrames(1);
  }
  // The name must exist in the loaded scene: the result of Find is used without a check.
  static engine::Vector3 At(const char* name) { return engine::GameObject::Find(name)->transform().position(); }
  std::unique_ptr<engine::Engine> engine;
};

void BM_PathAcrossArena(benchmark::State& state) {
  Arena arena;
  const engine::Vector3 from = Arena::At("PlayerSpawn");
  const engine::Vector3 to = Arena::At("Patrol4");  // through the door and up the ramp
  // One path object serves every query, so the corner count reported at the end is that of the
  // last one.
  engine::NavMeshPath path;
  for (auto _ : state) {
    engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
    benchmark::DoNotOptimize(path.corners.data());
  }
  state.counters["corners"] = static_cast<double>(path.corners.size());
}
BENCHMARK(BM_PathAcrossArena);

void BM_BakeArena(benchmark::State& state) {
  Arena arena;
  auto* surface = engine::GameObject::Find("Navigation")->GetComponent<engine::NavMeshSurface>();
  engine::NavMeshBuildInput input;
  // Geometry is gathered once, untimed; the loop measures Build alone, and its meshes are dropped
  // without being given to the surface.
  surface->CollectGeometry(input);
  for (auto _ : state) {
    auto mesh = engine::NavMeshBuilder::Build(input, surface->settings());
    benchmark::DoNotOptimize(mesh.get());
  }
  // Counts the triangles fed into the build, not the polygons that come out of it.
  state.counters["triangles"] = static_cast<double>(input.triangleCount());
}
BENCHMARK(BM_BakeArena)->Unit(benchmark::kMillisecond);

}  // namespace
