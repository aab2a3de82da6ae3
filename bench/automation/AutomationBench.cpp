// The automation driver's state dump and paths on big inputs: a settings section of many rows
// (a store that something filled with keys), and `expect` with a long dotted path. Both grow
// in step with their input.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "app/automation/DumpPath.h"
#include "app/automation/Expectation.h"
#include "app/automation/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace {

void BM_DumpSettingsRows(benchmark::State& state) {
  engine::Engine engine;
  auto store = std::make_unique<engine::SettingsStore>();
  for (int i = 0; i < state.range(0); ++i) store->SetInt("Key" + std::to_string(i), i);
  engine::Prefs::Install(std::move(store));
  for (auto _ : state) benchmark::DoNotOptimize(automation::BuildStateDumpFor("settings"));
  state.SetComplexityN(state.range(0));
  engine::Prefs::Install(nullptr);
}
BENCHMARK(BM_DumpSettingsRows)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

// A path of N segments into an object nested N deep ("a.a.a…"), each member named "a".
void BM_ExpectLongPath(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  nlohmann::ordered_json dump = 1;
  std::string path;
  for (int i = 0; i < depth; ++i) {
    dump = nlohmann::ordered_json{{"a", std::move(dump)}};
    path += i == 0 ? "a" : ".a";
  }
  for (auto _ : state) {
    const auto outcome = automation::CheckExpectation(dump, path, automation::ExpectOp::Equal, {"1", false});
    if (!outcome.passed) state.SkipWithError("the path did not resolve");
  }
  state.SetComplexityN(depth);
}
BENCHMARK(BM_ExpectLongPath)->RangeMultiplier(4)->Range(256, 16384)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
