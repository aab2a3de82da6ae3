// One frame of the in-game interface's own work with a panel open (the journal with its lines,
// over the HUD and a full inventory strip): the layouts, a pointer's hit test and the draw list
// the renderer walks. Goal: at most 20 µs.
#include <benchmark/benchmark.h>

#include "content/PlayerRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/UIController.h"

namespace {

using engine::GameObject;

// Builds the HUD once, fills it with six tasks and six items, opens the task panel and then
// repeats the interface's work by hand. The loop never ticks the engine, so other systems add
// nothing to the time. The column, row and canvas pointers are borrowed from the loaded scene and
// are good only while this object, which owns the engine, is alive.
struct HudScene {
  engine::Engine engine;
  std::vector<game::LocalizatedText> tasks;
  std::vector<engine::VerticalLayoutGroup*> columns;
  std::vector<engine::HorizontalLayoutGroup*> rows;

  HudScene() : tasks(6) {
    engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
    // Set before the scene is built, so its first layout already has this size. The pointer tested
    // later at (640, 360) is its exact centre.
    engine::Screen::SetSize(1280, 720);
    engine::SceneManager::Register("Hud", [](engine::Scene&) { content::BuildHud(/*freezeOnStart=*/false); });
    engine::SceneManager::LoadScene("Hud");
    engine.RunFrames(1, 1.0f / 60.0f);
    auto* ui = game::UIController::Instance();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      tasks[i] = game::LocalizatedText("Задача " + std::to_string(i), "Task " + std::to_string(i));
      ui->AddTaskText(tasks[i]);
    }
    for (int i = 0; i < 6; ++i) {
      auto item = std::make_shared<game::Item>(game::ItemType::Key, "A key", "Ключ");
      item->Init("Key" + std::to_string(i), GameObject::Create("Key" + std::to_string(i)));
      ui->AddInventoryItem(item);
    }
    ui->ShownTaskManager();
    engine.RunFrames(1, 1.0f / 60.0f);
    // Collected after the tasks and items are in and a frame has run, so groups that came with
    // them can be found too.
    columns = engine::SceneManager::FindObjectsOfType<engine::VerticalLayoutGroup>();
    rows = engine::SceneManager::FindObjectsOfType<engine::HorizontalLayoutGroup>();
  }
};

void BM_HudFrameWithTheJournalOpen(benchmark::State& state) {
  HudScene scene;
  engine::EventSystem& events = engine::EventSystem::Current();
  // Taken once outside the loop, so ordering the canvases is not timed, while ordering each
  // canvas's graphics is.
  const std::vector<engine::Canvas*> canvases = events.CanvasesInDrawOrder();
  std::size_t graphics = 0;
  for (auto _ : state) {
    for (auto* c : scene.columns) c->Arrange();
    for (auto* r : scene.rows) r->Arrange();
    benchmark::DoNotOptimize(events.Raycast({640.0f, 360.0f}));
    float sum = 0.0f;
    // Reset on every pass so the counter reports one frame: with 80 graphics it reads 80, however
    // many iterations ran.
    graphics = 0;
    for (engine::Canvas* canvas : canvases)
      for (engine::Graphic* g : canvas->GraphicsInDrawOrder()) {
        // Reads the rectangle and colour of each graphic, as drawing would; handing the sum to
        // DoNotOptimize keeps these reads from being optimized away.
        sum += g->GetCanvasRect().min.x + g->DrawColor().a;
        ++graphics;
      }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["graphics"] = static_cast<double>(graphics);
}
BENCHMARK(BM_HudFrameWithTheJournalOpen);

}  // namespace
