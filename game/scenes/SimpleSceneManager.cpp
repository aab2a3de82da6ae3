/*
 * Turns the engine's global scene notifications into callbacks for single requests. Loads and
 * unloads put their callbacks into tables keyed by scene name, and the engine's notification later
 * looks the name up, removes the entry and calls what was stored. The presence of an entry is also
 * what marks a load or unload as pending, so entries must not outlive their request. Scenes loaded
 * or unloaded by other code find no entry and are ignored.
 */
#include "game/scenes/SimpleSceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/EngineGeneration.h"

namespace game {

namespace {

struct Tables {
  std::uint64_t generation = 0;
  // The transparent std::less<> lets a string_view be looked up without building a std::string.
  std::map<std::string, SimpleSceneManager::Callback, std::less<>> loadedSceneCallbacks;
  std::map<std::string, std::vector<SimpleSceneManager::Callback>, std::less<>> unloadedSceneCallbacks;
  std::map<std::string, std::shared_ptr<engine::AsyncOperation>, std::less<>> sceneProgrees;
};

void OnSceneLoaded(engine::Scene& scene);
void OnSceneUnloaded(engine::Scene& scene);

// The tables of the running engine, subscribed to its scene notifications on first use.
Tables& State() {
  static Tables tables;
  const std::uint64_t generation = CurrentEngineGeneration();
  // A changed generation throws away the old entries without calling them. The new number is
  // stored at once, so that later calls skip this block and do not subscribe twice.
  if (tables.generation != generation) {
    tables = Tables{};
    tables.generation = generation;
    if (engine::Engine::CurrentOrNull()) {
      engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene& s, engine::LoadSceneMode) { OnSceneLoaded(s); });
      engine::SceneManager::sceneUnloaded().Subscribe([](engine::Scene& s) { OnSceneUnloaded(s); });
    }
  }
  return tables;
}

void OnSceneLoaded(engine::Scene& scene) {
  Tables& t = State();
  auto it = t.loadedSceneCallbacks.find(scene.name());
  if (it == t.loadedSceneCallbacks.end()) return;
  // Removed before the call: the callback may ask for the same scene again.
  SimpleSceneManager::Callback callback = std::move(it->second);
  t.loadedSceneCallbacks.erase(it);
  t.sceneProgrees.erase(scene.name());
  if (callback) callback();
}

void OnSceneUnloaded(engine::Scene& scene) {
  Tables& t = State();
  auto it = t.unloadedSceneCallbacks.find(scene.name());
  if (it == t.unloadedSceneCallbacks.end()) return;
  // Taken out before the calls, because a callback that unloads the same scene again must start a
  // new entry and not grow the list being walked.
  std::vector<SimpleSceneManager::Callback> callbacks = std::move(it->second);
  t.unloadedSceneCallbacks.erase(it);
  // This has to precede the callbacks: ReLoadScene starts the new load from one, and erasing
  // afterwards would drop that load's operation.
  t.sceneProgrees.erase(scene.name());
  for (auto& callback : callbacks)
    if (callback) callback();
}

}  // namespace

void SimpleSceneManager::LoadAdditively(std::string_view sceneName, Callback callback) {
  engine::Log::Info("Loading " + std::string(sceneName));
  Tables& t = State();
  if (t.loadedSceneCallbacks.contains(sceneName)) return;
  auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  // An unknown scene is the scene manager's error (already logged): nothing will ever load.
  if (!op) return;
  // Stored only once the engine has returned an operation, so a refused load leaves no entry that
  // would block the next try.
  t.loadedSceneCallbacks.emplace(std::string(sceneName), std::move(callback));
  t.sceneProgrees[std::string(sceneName)] = std::move(op);
}

void SimpleSceneManager::Unload(std::string_view sceneName, Callback callback) {
  engine::Log::Info("UnLoading " + std::string(sceneName));
  Tables& t = State();
  if (auto it = t.unloadedSceneCallbacks.find(sceneName); it != t.unloadedSceneCallbacks.end()) {
    it->second.push_back(std::move(callback));
    return;
  }
  if (!engine::SceneManager::UnloadSceneAsync(sceneName)) {
    // Nothing of that name is loaded: what the caller waits for is already the case.
    if (callback) callback();
    return;
  }
  t.unloadedSceneCallbacks[std::string(sceneName)].push_back(std::move(callback));
}

float SimpleSceneManager::GetLoadingProgress(std::string_view sceneName) {
  auto op = GetLoadingAsyncOperation(sceneName);
  // A finished load also reads 0, not 1, since OnSceneLoaded has erased its operation.
  return op ? op->progress() : 0.0f;
}

float SimpleSceneManager::GetLoadingProgress(ScenesName scene) { return GetLoadingProgress(NameOf(scene)); }

std::shared_ptr<engine::AsyncOperation> SimpleSceneManager::GetLoadingAsyncOperation(std::string_view sceneName) {
  Tables& t = State();
  auto it = t.sceneProgrees.find(sceneName);
  return it == t.sceneProgrees.end() ? nullptr : it->second;
}

std::shared_ptr<engine::AsyncOperation> SimpleSceneManager::GetLoadingAsyncOperation(ScenesName scene) {
  return GetLoadingAsyncOperation(NameOf(scene));
}

bool SimpleSceneManager::IsLoading(std::string_view sceneName) { return State().loadedSceneCallbacks.contains(sceneName); }

}  // namespace game
