/*
 * Chains additive scene operations through callbacks, so that a step starts when the one before it
 * has reported back. With a loading screen the path is: the screen's own scene, the screen's
 * Shown, the target scene, then the caller, and last the screen's Hide and the unloading of its
 * scene. The lambdas hold the shared pointer, which keeps the screen object alive across these
 * steps.
 */
#include "game/scenes/ScenesLoader.h"

#include <string>

#include "game/scenes/SimpleSceneManager.h"

namespace game {

namespace {

// Once the target is in: the caller first, then the screen goes and takes its scene with it.
IScenesLoader::Callback FinishBehind(std::shared_ptr<ILoadingScreen> screen, IScenesLoader::Callback onLoaded) {
  return [screen, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded();
    screen->Hide([screen] { SimpleSceneManager::Unload(NameOf(screen->Scene()), nullptr); });
  };
}

}  // namespace

void ScenesLoader::LoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) {
  const std::string name(NameOf(scene));
  if (!loadingScreen) {
    SimpleSceneManager::LoadAdditively(name, std::move(onLoadedCallback));
    return;
  }
  auto finish = FinishBehind(loadingScreen, std::move(onLoadedCallback));
  SimpleSceneManager::LoadAdditively(NameOf(loadingScreen->Scene()), [loadingScreen, name, finish] {
    loadingScreen->Shown([loadingScreen, name, finish] {
      // The load has to be asked for first: GetLoadingAsyncOperation finds an operation only after
      // LoadAdditively has stored it.
      SimpleSceneManager::LoadAdditively(name, finish);
      loadingScreen->AddProgress(SimpleSceneManager::GetLoadingAsyncOperation(name));
    });
  });
}

void ScenesLoader::ReLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen,
                               Callback onLoadedCallback) {
  const std::string name(NameOf(scene));
  if (!loadingScreen) {
    // Unload calls back at once when the scene is not loaded, so reloading then amounts to a plain
    // load.
    SimpleSceneManager::Unload(name, [name, onLoaded = std::move(onLoadedCallback)] {
      SimpleSceneManager::LoadAdditively(name, onLoaded);
    });
    return;
  }
  auto finish = FinishBehind(loadingScreen, std::move(onLoadedCallback));
  SimpleSceneManager::LoadAdditively(NameOf(loadingScreen->Scene()), [loadingScreen, name, finish] {
    loadingScreen->Shown([loadingScreen, name, finish] {
      SimpleSceneManager::Unload(name, [name, finish] { SimpleSceneManager::LoadAdditively(name, finish); });
      loadingScreen->AddProgress(SimpleSceneManager::GetLoadingAsyncOperation(name));
    });
  });
}

void ScenesLoader::UnLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen>, Callback onLoadedCallback) {
  SimpleSceneManager::Unload(NameOf(scene), std::move(onLoadedCallback));
}

}  // namespace game
