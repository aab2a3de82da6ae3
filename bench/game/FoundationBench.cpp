// The foundation's calls that run many times a frame: service look-ups (every localized text
// read asks the language service), localized reads and identifier generation.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/IdFactory.h"
#include "game/localization/LocalizatedText.h"
#include "game/localization/Localization.h"
#include "game/progress/PlayerData.h"

namespace {

// Times four small calls, each against its own new engine. All the benchmarks build a Run before
// their loop starts, so engine and settings set-up stay out of the measured time. The settings
// store goes in before the engine is constructed, and the Run must outlive the loop because the
// calls work on what it set up.
struct Run {
  Run() {
    engine::Log::SetStderrEnabled(false);
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
    engine = std::make_unique<engine::Engine>();
  }
  std::unique_ptr<engine::Engine> engine;
};

void BM_CrossSceneInstance(benchmark::State& state) {
  Run run;
  // Asked for once untimed, so that any work particular to the first look-up stays out of the
  // loop.
  game::Localization::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(game::Localization::Instance());
}
BENCHMARK(BM_CrossSceneInstance);

void BM_LocalizatedTextRead(benchmark::State& state) {
  Run run;
  const game::LocalizatedText text("Найдите ключ от подвала", "Find the cellar key");
  for (auto _ : state) benchmark::DoNotOptimize(text.ToString().size());
}
BENCHMARK(BM_LocalizatedTextRead);

void BM_FearWardCountRead(benchmark::State& state) {
  Run run;
  game::PlayerData* data = game::PlayerData::Instance();
  // A value is stored first, so the loop reads back 3 rather than whatever an unset count gives.
  data->SetFearWardCount(3);
  for (auto _ : state) benchmark::DoNotOptimize(data->FearWardCount());
}
BENCHMARK(BM_FearWardCountRead);

void BM_IdFactoryRandomString(benchmark::State& state) {
  Run run;
  for (auto _ : state) benchmark::DoNotOptimize(game::IdFactory::RandomString());
}
BENCHMARK(BM_IdFactoryRandomString);

}  // namespace
