#pragma once
// Loads, reloads and unloads the game's named scenes, optionally behind a loading screen.
#include <functional>
#include <memory>

#include "game/core/Enums.h"
#include "game/scenes/ILoadingScreen.h"

namespace game {

class IScenesLoader {
 public:
  using Callback = std::function<void()>;
  virtual ~IScenesLoader() = default;

  virtual void LoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen, Callback onLoadedCallback) = 0;
  virtual void ReLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen,
                           Callback onLoadedCallback) = 0;
  virtual void UnLoadScene(ScenesName scene, std::shared_ptr<ILoadingScreen> loadingScreen,
                           Callback onLoadedCallback) = 0;
};

}  // namespace game
