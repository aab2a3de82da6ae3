// The stored settings and the record files on their hot paths: a settings read (from memory), one
// frame's worth of settings changes with its flush (one SQLite transaction), and an atomic record
// write and a record read (temporary directory).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/NrbfReader.h"
#include "engine/store/NrbfWriter.h"
#include "engine/store/RecordFile.h"
#include "engine/store/SqliteSettingsBackend.h"

namespace {

namespace fs = std::filesystem;

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "fivelocks-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// About as many keys as a player's store holds after a few chapters.
void Fill(engine::SettingsStore& store) {
  for (int i = 0; i < 60; ++i) {
    store.SetInt("Int" + std::to_string(i), i);
    store.SetString("Reached" + std::to_string(i) + "Hard", "Yes");
  }
  store.SetFloat("MusicVolume", 20.0f);
  store.SetString("MusicEnable", "ON");
}

void BM_SettingsGet(benchmark::State& state) {
  engine::SettingsStore store;
  Fill(store);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt("Int42"));
    benchmark::DoNotOptimize(store.GetFloat("MusicVolume"));
    benchmark::DoNotOptimize(store.HasKey("Reached17Hard"));
    benchmark::DoNotOptimize(store.GetString("MusicEnable"));
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_SettingsGet);

// A busy frame: a counter, a flag, a float and a deleted key, then the end-of-frame flush.
void BM_SettingsSetAndFlush(benchmark::State& state) {
  ScratchDir dir;
  engine::SettingsStore store(engine::SqliteSettingsBackend::Open(dir.path / "settings.db"));
  Fill(store);
  store.Flush();
  int n = 0;
  for (auto _ : state) {
    store.SetInt("DeathCount", ++n);
    store.SetString("DetectPlayer", "1");
    store.SetFloat("SensitivityVolume", static_cast<float>(n % 100) / 100.0f);
    store.DeleteKey("RateShown");
    store.SetString("RateShown", "True");
    if (!store.Flush()) state.SkipWithError("flush failed");
  }
}
BENCHMARK(BM_SettingsSetAndFlush)->Unit(benchmark::kMicrosecond);

engine::nrbf::ClassRecord Achievement() {
  return {"Achievements.AchievementData",
          {{"_id", std::string("DuckAndCover")}, {"_progress", 3.0}, {"_completeProgress", 10.0}, {"_completed", false}}};
}

void BM_RecordWrite(benchmark::State& state) {
  ScratchDir dir;
  const auto record = Achievement();
  const fs::path file = dir.path / "DuckAndCover.dat";
  for (auto _ : state)
    if (!engine::WriteRecordFile(file, record)) state.SkipWithError("write failed");
}
BENCHMARK(BM_RecordWrite)->Unit(benchmark::kMicrosecond);

void BM_RecordRead(benchmark::State& state) {
  ScratchDir dir;
  const fs::path file = dir.path / "DuckAndCover.dat";
  engine::WriteRecordFile(file, Achievement());
  for (auto _ : state) {
    auto content = engine::ReadRecordFile(file);
    if (content.status != engine::RecordStatus::Ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_RecordRead)->Unit(benchmark::kMicrosecond);

// The format alone, without the file system.
void BM_RecordDecodeInMemory(benchmark::State& state) {
  const auto bytes = engine::nrbf::Write(Achievement());
  for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::Read(bytes));
}
BENCHMARK(BM_RecordDecodeInMemory);

}  // namespace
