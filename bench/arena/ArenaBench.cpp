// One headless frame of the test arena: the walker walking with its camera, lamp and HUD, the
// navigation mesh baked, the physics and the UI systems running.
#include <benchmark/benchmark.h>

#include "content/TestArena.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/InputAxes.h"

namespace {

void BM_ArenaHeadlessFrame(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Engine engine;
  content::RegisterTestArena();
  engine::SceneManager::LoadScene(content::kTestArenaScene);
  engine.RunFrames(5);
  int frame = 0;
  for (auto _ : state) {
    // Walk in a slow circle so that the mover, triggers and colliders all have work.
    engine::InputAxes::Set("Vertical", 1.0f);
    engine::InputAxes::Set("H", (frame++ % 240) < 120 ? 1.0f : -1.0f);
    engine.Tick(1.0f / 60.0f);
  }
}
BENCHMARK(BM_ArenaHeadlessFrame);

}  // namespace
