// From the start of the game to the main menu on the screen, as a player starts it: the window
// and its renderers opened, the scenes registered, the start scene loaded, the main menu built
// (with its chapter panel, options, shop stage and popups) and its first frame drawn and
// finished. And the same without a window: the scenes' share alone.
//
// Run with SDL_VIDEODRIVER=offscreen (or under xvfb-run) when there is no display.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Window.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::filesystem::path DataDir() {
  const auto data = std::filesystem::temp_directory_path() / "fivelocks-bench-menu";
  std::filesystem::create_directories(data);
  return data;
}

// Frames until the main menu stands (at most a second of them).
bool RunToMenu(Engine& engine) {
  for (int i = 0; i < 60; ++i) {
    engine.Tick(1.0f / 60.0f);
    if (SceneManager::GetSceneByName("MainMenu")) return true;
  }
  return false;
}

void BM_StartToMainMenuDrawn(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  const auto data = DataDir();
  for (auto _ : state) {
    auto window = Window::Open({.title = "bench", .width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
    if (!window) {
      state.SkipWithError("no OpenGL 3.3 context (try SDL_VIDEODRIVER=offscreen or xvfb-run)");
      return;
    }
    SceneRenderer renderer;
    UiRenderer ui(renderer.textures());
    Engine engine(EngineOptions{.seed = 1});
    Prefs::Install(std::make_unique<SettingsStore>());
    DataDirectory::Install(DataDirectory(data));
    const int w = window->drawableWidth(), h = window->drawableHeight();
    engine.System<GraphicsWorld>().SetScreenSize(w, h);
    Screen::SetSize(w, h);
    content::RegisterScenes();
    SceneManager::LoadScene(content::kFirstScene);
    if (!RunToMenu(engine)) {
      state.SkipWithError("the main menu did not come");
      return;
    }
    renderer.Render(engine.System<GraphicsWorld>(), Camera::main(), w, h, 0.0f);
    DrawUi(ui, w, h);
    glFinish();
    window->SwapBuffers();
  }
}
BENCHMARK(BM_StartToMainMenuDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3);

void BM_StartToMainMenuScenes(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  const auto data = DataDir();
  for (auto _ : state) {
    Engine engine(EngineOptions{.seed = 1});
    Prefs::Install(std::make_unique<SettingsStore>());
    DataDirectory::Install(DataDirectory(data));
    content::RegisterScenes();
    SceneManager::LoadScene(content::kFirstScene);
    if (!RunToMenu(engine)) {
      state.SkipWithError("the main menu did not come");
      return;
    }
  }
}
BENCHMARK(BM_StartToMainMenuScenes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
