/*
 * Passes scene requests to one shared loader, which is made on first use and replaced when the
 * engine generation has moved on. Callbacks are wrapped on the way, so a loader can call what it
 * gets without testing it. Going to the main menu bypasses the loader and asks the engine
 * directly.
 */
#include "game/scenes/ScenesService.h"

#include "engine/core/SceneManager.h"
#include "game/core/EngineGeneration.h"
#include "game/scenes/ScenesLoader.h"

namespace game {

void ScenesService::Init(std::shared_ptr<IScenesLoader> scenesLoader) {
  _scenesLoader = std::move(scenesLoader);
  _generation = CurrentEngineGeneration();
}

IScenesLoader& ScenesService::Loader() {
  // The forwarding methods come through here, so a loader from an earlier generation, or a null
  // one given to Init, is replaced by a fresh ScenesLoader before it is used.
  if (!_scenesLoader || _generation != CurrentEngineGeneration()) Init(std::make_shared<ScenesLoader>());
  return *_scenesLoader;
}

namespace {
// The wrapper that calls the caller's callback only when there is one.
IScenesLoader::Callback Wrap(IScenesLoader::Callback callback) {
  return [callback = std::move(callback)] {
    if (callback) callback();
  };
}
}  // namespace

void ScenesService::LoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) {
  Loader().LoadScene(scene, std::move(loadingScreen), Wrap(std::move(onLoadedCallback)));
}

void ScenesService::ReLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen,
                                Callback onLoadedCallback) {
  Loader().ReLoadScene(scene, std::move(loadingScreen), Wrap(std::move(onLoadedCallback)));
}

void ScenesService::UnLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen,
                                Callback onLoadedCallback) {
  Loader().UnLoadScene(scene, std::move(loadingScreen), Wrap(std::move(onLoadedCallback)));
}

void ScenesService::OpenMainMenu() {
  engine::SceneManager::LoadSceneAsync(NameOf(ScenesName::MainMenu), engine::LoadSceneMode::Single);
}

}  // namespace game
