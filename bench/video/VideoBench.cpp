// What the story video costs the frame it plays in: opening it with its whole sound track (once,
// when the story starts), and one frame's picture decoded and converted for the screen (up to 24
// times a second while it plays). The English story, 960 × 540 VP9 with Opus.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/ui/UiAssets.h"
#include "engine/video/VideoDecoder.h"

namespace {

const std::filesystem::path kStory = std::filesystem::path(FIVELOCKS_SOURCE_DIR) / "assets/video/story_en.webm";

void BM_OpenWithSound(benchmark::State& state) {
  for (auto _ : state) {
    engine::VideoDecoder decoder;
    if (!decoder.Open(kStory).empty()) {
      state.SkipWithError("the story video cannot be opened");
      return;
    }
    auto sound = decoder.DecodeSound("story_en");
    benchmark::DoNotOptimize(sound);
  }
}
BENCHMARK(BM_OpenWithSound)->Unit(benchmark::kMillisecond);

void BM_NextFrameToTexture(benchmark::State& state) {
  engine::VideoDecoder decoder;
  if (!decoder.Open(kStory).empty()) {
    state.SkipWithError("the story video cannot be opened");
    return;
  }
  for (auto _ : state) {
    if (!decoder.PeekTime()) {
      state.PauseTiming();
      decoder.Rewind();
      state.ResumeTiming();
    }
    decoder.Advance();
    auto picture = decoder.CurrentPicture();
    benchmark::DoNotOptimize(picture);
  }
}
BENCHMARK(BM_NextFrameToTexture)->Unit(benchmark::kMicrosecond);

}  // namespace
