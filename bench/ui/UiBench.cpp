// The UI's per-event and per-frame costs on a screen about as busy as the game's HUD with a
// panel open: 8 panels of 25 widgets each.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Needs a live Engine, which is why the benchmarks create one first. The 200 buttons each carry an
// Image and a Button, while the panels get no graphic of their own.
Canvas& BuildScreen() {
  auto& root = RectTransform::Create("Canvas");
  auto* canvas = root.gameObject().AddComponent<Canvas>();
  for (int p = 0; p < 8; ++p) {
    auto& panel = RectTransform::Create("Panel", *canvas);
    panel.Stretch();
    for (int i = 0; i < 25; ++i) {
      auto& rt = RectTransform::Create("Button", panel);
      rt.SetAnchor(Vector2(0.0f), Vector2(60.0f, 40.0f));
      // Columns are 70 apart for buttons 60 wide, and rows 120 apart for a height of 40, so no two
      // buttons overlap.
      rt.anchoredPosition = Vector2(100.0f + 70.0f * static_cast<float>(i), 100.0f + 120.0f * static_cast<float>(p));
      rt.gameObject().AddComponent<Image>();
      rt.gameObject().AddComponent<Button>();
    }
  }
  return *canvas;
}

void BM_RaycastMiss(benchmark::State& state) {
  Engine engine;
  BuildScreen();
  EventSystem& events = EventSystem::Current();
  // (5, 5) lies outside the button grid, so no button can end the search early.
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast(Vector2(5.0f, 5.0f)));
}
BENCHMARK(BM_RaycastMiss);

void BM_ClickButton(benchmark::State& state) {
  Engine engine;
  BuildScreen();
  EventSystem& events = EventSystem::Current();
  // Aims at the position given to the first button of the first panel.
  for (auto _ : state) events.Click(0, Vector2(100.0f, 100.0f));
}
BENCHMARK(BM_ClickButton);

void BM_DrawListWithRects(benchmark::State& state) {
  Engine engine;
  Canvas& canvas = BuildScreen();
  for (auto _ : state) {
    float sum = 0.0f;
    // Adding up a rect and a colour value makes the loop use both for every graphic.
    for (Graphic* g : canvas.GraphicsInDrawOrder()) sum += g->GetCanvasRect().min.x + g->DrawColor().a;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DrawListWithRects);

}  // namespace
