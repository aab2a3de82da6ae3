#include "app/HeadlessLoop.h"

#include "content/LevelScenes.h"
#include "content/Scenes.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace app {

namespace {


volatile std::sig_atomic_t quitSignal = 0;
extern "C" void OnQuitSignal(int) { quitSignal = 1; }

}  // namespace

std::optional<int> LoadStartScene(const Options& options, std::ostream& out, std::ostream& err) {
  if (options.scene) {
    if (!engine::SceneManager::IsRegistered(*options.scene)) {
      err << "fivelocks: no scene named \"" << *options.scene << "\" in this build\n";
      return 2;
    }
    // A level with mistakes says so and plays nothing, rather than opening on an empty scene.
    std::string problems;
    if (content::IsLevelScene(*options.scene) && !content::CheckLevelScene(*options.scene, problems)) {
      err << "fivelocks: the level \"" << *options.scene << "\" cannot be loaded:\n" << problems;
      return 1;
    }
    engine::SceneManager::LoadScene(*options.scene);
    return std::nullopt;
  }
  if (engine::SceneManager::IsRegistered(content::kFirstScene)) {
    engine::SceneManager::LoadScene(content::kFirstScene);
    return std::nullopt;
  }
  out << "fivelocks: no scene is registered in this build; nothing to play\n";
  return 0;
}

int RunHeadless(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err) {
  engine::Engine& engine = *runtime.engine;
  if (!options.headless) engine::Log::Info("This build has no window; running headless");

  const std::optional<int> stop = LoadStartScene(options, out, err);
  if (stop && *stop != 0) return *stop;
  // With nothing to play and no frame count there is nothing to wait for.
  if (stop && !options.frames) return 0;

  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  // A bounded run goes as fast as it can (tests, scripted runs); an open-ended one keeps to real
  // time so that it does not spin a core for nothing.
  const bool paced = !options.frames;
  const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<float>(kHeadlessStep));
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (quitSignal) engine.RequestQuit();
    if (engine.quitRequested()) break;
    engine.Tick(kHeadlessStep);
    if (paced) {
      next += step;
      std::this_thread::sleep_until(next);
    }
  }
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  return 0;
}

}  // namespace app
